"""Chord symbols, and the accompaniment figures that are played on them."""

import re
from collections.abc import Iterator
from dataclasses import dataclass

from .midi import Note
from .pitch import pitch_class

_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "dim": (0, 3, 6),
    "aug": (0, 4, 8),
    "sus4": (0, 5, 7),
    "sus2": (0, 2, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "dim7": (0, 3, 6, 9),
    "add9": (0, 4, 7, 2),
    "madd9": (0, 3, 7, 2),
}
_HAND = 3  # An accompanist plays three notes; a fourth would be the root, which the bass has.


@dataclass(frozen=True)
class Chord:
    """A chord symbol and the crotchets over which it holds."""

    symbol: str
    start: float
    end: float
    tones: tuple[int, ...]  # pitch classes, the root first
    bass: int

    @staticmethod
    def parse(symbol: str, start: float, end: float) -> "Chord":
        """Reads a symbol such as "F#m7" or "D/A"."""
        match = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?", symbol)
        if not match or match[2] not in _QUALITIES:
            raise ValueError(f"'{symbol}' is not a chord")
        tones = tuple((pitch_class(match[1]) + interval) % 12 for interval in _QUALITIES[match[2]])
        return Chord(symbol, start, end, tones, pitch_class(match[3] or match[1]))

    def holds(self, key: int) -> bool:
        """Whether a key belongs to the chord."""
        return key % 12 in (*self.tones, self.bass)

    def voicing(self, lowest: int) -> list[int]:
        """The chord within the octave above `lowest`, so that each voice moves little from chord to chord."""
        return sorted(lowest + (tone - lowest) % 12 for tone in self.tones[-_HAND:])


def steps(pattern: str, bar: float, length: float) -> Iterator[tuple[float, str]]:
    """The time and sign of each step of a one-bar pattern, repeated for `length` crotchets."""
    for index in range(round(length / bar * len(pattern))):
        yield index * bar / len(pattern), pattern[index % len(pattern)]


def figure(chords: list[Chord], pattern: str, lowest: int, bar: float) -> list[Note]:
    """Plays a pattern: "c" strikes the chord, a digit one of its notes from the bottom, "-" waits and "." damps."""
    notes = []
    for chord in chords:
        voicing = chord.voicing(lowest)
        ladder = voicing + [key + 12 for key in voicing]
        signs = [step for step in steps(pattern, bar, chord.end) if step[0] >= chord.start]
        ends = dict.fromkeys(ladder, chord.end)
        for time, sign in reversed(signs):  # Backwards, since a note rings until it is damped or struck again.
            if sign == ".":
                ends = dict.fromkeys(ladder, time)
            elif sign != "-":
                for key in voicing if sign == "c" else [ladder[int(sign) - 1]]:
                    notes.append(Note(time, ends[key], key, 72 if time % 1 == 0 else 64))
                    ends[key] = time
    return notes
