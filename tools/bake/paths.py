"""Where the baker reads and writes."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
MEDIA = ROOT / "media"
INCLUDE = MEDIA / "include"
SHEETS = ROOT / "build" / "sheets"
WORLD = ROOT / "episodes" / "xml" / "WORLD.xml"
