"""Where the sources and the built files live, and what the two source formats share."""

import re
from dataclasses import dataclass
from pathlib import Path

MUSIC_SOURCES = Path("art/music")
EFFECT_SOURCES = Path("art/sfx")
MUSIC_OUTPUT = Path("media/sound/music")
EFFECT_OUTPUT = Path("media/sound/sfx")

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


@dataclass(frozen=True)
class Place:
    """A line of a source file."""

    path: Path
    line: int

    def __str__(self) -> str:
        return f"{self.path}:{self.line}"


class SourceError(Exception):
    """A source that cannot be read; the message begins with its file and line."""

    def __init__(self, place: Place, problem: str) -> None:
        super().__init__(f"{place}: {problem}")


def read_lines(path: Path) -> list[tuple[Place, str]]:
    """The lines of a source, each with its place."""
    lines = path.read_text(encoding="utf-8").splitlines()
    return [(Place(path, number), text.strip()) for number, text in enumerate(lines, start=1)]


def pitch_class(name: str) -> int:
    """The semitones from C up to a note such as "F#" or "Bb"."""
    return (_LETTERS[name[0]] + _ACCIDENTALS[name[1:]]) % 12


def key_number(name: str) -> int:
    """The MIDI key of a note such as "C4" (middle C, 60) or "F#5"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note such as C4 or F#5")
    return 12 * (int(match[3]) + 1) + _LETTERS[match[1]] + _ACCIDENTALS[match[2]]
