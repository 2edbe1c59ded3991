"""Where the baker reads and writes."""

from tools.source import ROOT

ART = ROOT / "art"
MEDIA = ROOT / "media"
INCLUDE = MEDIA / "include"
SHEETS = ROOT / "build" / "sheets"
WORLD = ROOT / "episodes" / "xml" / "WORLD.xml"
