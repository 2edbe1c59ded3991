"""The band: General MIDI programs and drums under the names that the scores use."""

from dataclasses import dataclass

from tools.source import look_up

from .pitch import key_number

# The program, and the lowest and highest notes that sound well.
_BAND = {
    "piano": (0, "A0", "C8"),
    "electric": (4, "E1", "G7"),
    "harpsichord": (6, "F1", "F6"),
    "celesta": (8, "C3", "C8"),
    "musicbox": (10, "C4", "C7"),
    "vibes": (11, "F3", "F6"),
    "marimba": (12, "C2", "C7"),
    "xylophone": (13, "F4", "C8"),
    "dulcimer": (15, "C3", "E6"),
    "organ": (19, "C2", "C7"),
    "accordion": (21, "F3", "A6"),
    "guitar": (24, "E2", "B5"),
    "upright": (32, "E1", "G3"),
    "fingerbass": (33, "E1", "G3"),
    "fretless": (35, "E1", "G3"),
    "synthbass": (38, "E1", "G3"),
    "violin": (40, "G3", "E6"),
    "cello": (42, "A1", "A5"),
    "contrabass": (43, "E1", "G3"),
    "tremolo": (44, "C2", "C7"),
    "pizzicato": (45, "E1", "C6"),
    "harp": (46, "C1", "G7"),
    "strings": (48, "E1", "C7"),
    "slowstrings": (49, "E1", "C7"),
    "choir": (52, "E2", "A5"),
    "oohs": (53, "E2", "A5"),
    "trumpet": (56, "F#3", "C6"),
    "trombone": (57, "E2", "C5"),
    "tuba": (58, "E1", "F4"),
    "muted": (59, "F#3", "C6"),
    "horn": (60, "B1", "G5"),
    "oboe": (68, "Bb3", "F6"),
    "anglais": (69, "E3", "B5"),
    "bassoon": (70, "Bb1", "C5"),
    "clarinet": (71, "D3", "G6"),
    "flute": (73, "C4", "C7"),
    "recorder": (74, "C4", "D7"),
    "panpipes": (75, "C4", "C7"),
    "ocarina": (79, "C4", "C7"),
    "square": (80, "C3", "C7"),
    "warmpad": (89, "C2", "C6"),
    "kalimba": (108, "C3", "C7"),
    "steeldrum": (114, "G3", "F6"),
}
_OCTAVE_MARKS = {"+": 12, "-": -12}
_DRUM_CHANNEL = 9

DRUMS = {
    "kick": 36,
    "rim": 37,
    "snare": 38,
    "hat": 42,
    "tom": 45,
    "ride": 51,
    "tambourine": 54,
    "bongo": 60,
    "conga": 64,
    "shaker": 70,
    "block": 76,
    "lowblock": 77,
}


@dataclass(frozen=True)
class Instrument:
    """A sound of the sound font, playing `shift` semitones from the written notes."""

    name: str
    program: int
    keys: range
    shift: int = 0
    channel: int = 0

    @staticmethod
    def parse(word: str) -> "Instrument":
        """Reads a name; "+" or "-" after it plays an octave higher or lower."""
        name = word.rstrip("+-")
        program, lowest, highest = look_up(_BAND, name, "instrument")
        keys = range(key_number(lowest), key_number(highest) + 1)
        return Instrument(name, program, keys, _OCTAVE_MARKS.get(word[-1], 0))


DRUM_KIT = Instrument("drums", 0, range(128), channel=_DRUM_CHANNEL)
