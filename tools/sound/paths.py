"""Where the sound builder reads and writes."""

from tools.source import ROOT

MUSIC_SOURCES = ROOT / "art" / "music"
EFFECT_SOURCES = ROOT / "art" / "sfx"
MUSIC_OUTPUT = ROOT / "media" / "sound" / "music"
EFFECT_OUTPUT = ROOT / "media" / "sound" / "sfx"
