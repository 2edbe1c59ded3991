"""Turns one voice's lines of ABC into notes and chords, through abc2midi."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

from tools.source import Place, SourceError, located

from . import midi
from .harmony import Chord
from .midi import Note

Lines = list[tuple[Place, str]]

_CHORD_SYMBOL = r'"[^"]*"'


@dataclass(frozen=True)
class Voice:
    """What one voice plays in one part of a piece; times count crotchets."""

    place: Place
    notes: list[Note]
    chords: list[Chord]
    length: float


def read_voice(header: Lines, name: str, lines: Lines) -> Voice:
    """Reads a voice. Whatever abc2midi warns of, such as a bar of the wrong length, is an error."""
    bare = [(place, re.sub(_CHORD_SYMBOL, "", text)) for place, text in lines]
    notes = _convert(header, name, bare)
    # With rests sounded, and no ties or staccato, every written sign is one note, which tells its time.
    signs = _convert(header, name, [(place, re.sub(r"[-.]", "", text).replace("z", "C")) for place, text in bare])
    if not signs:
        raise SourceError(lines[0][0], "the voice is empty")
    return Voice(lines[0][0], notes, _chords(lines, signs), signs[-1].end)


def _chords(lines: Lines, signs: list[Note]) -> list[Chord]:
    """Each chord symbol holds from the sign that follows it until the next symbol."""
    marks = []
    count = 0
    for place, text in lines:
        for token in re.findall(_CHORD_SYMBOL + "|[A-Ga-gz]", text):
            if len(token) == 1:
                count += 1
            elif count < len(signs):
                marks.append((place, token.strip('"'), signs[count].start))
            else:
                raise SourceError(place, f"the chord {token} has no note")
    chords = []
    ends = [start for _, _, start in marks[1:]] + [signs[-1].end]
    for (place, symbol, start), end in zip(marks, ends):
        with located(place):
            chords.append(Chord.parse(symbol, start, end))
    return chords


def _convert(header: Lines, name: str, lines: Lines) -> list[Note]:
    tune = header + [(place, f"[V:{name}]{text}") for place, text in lines]
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "voice.abc"), Path(folder, "voice.mid")
        source.write_text("".join(f"{text}\n" for _, text in tune), encoding="utf-8")
        log = subprocess.run(["abc2midi", source, "-o", result], capture_output=True, text=True, check=False).stdout
        for line, problem in re.findall(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", log):
            if "quarter notes long" not in problem:  # The header's other voices are left empty on purpose.
                raise SourceError(tune[min(int(line), len(tune)) - 1][0], problem)
        return midi.read_notes(result.read_bytes())
