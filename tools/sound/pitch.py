"""The names of notes, as scores and effects write them."""

import re

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch_class(name: str) -> int:
    """The semitones from C up to a note such as "F#" or "Bb"."""
    return (_LETTERS[name[0]] + _ACCIDENTALS[name[1:]]) % 12


def key_number(name: str) -> int:
    """The MIDI key of a note such as "C4" (middle C, 60) or "F#5"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note such as C4 or F#5")
    return 12 * (int(match[3]) + 1) + _LETTERS[match[1]] + _ACCIDENTALS[match[2]]
