"""Lays a score out in time: which instrument plays which note, when and how hard."""

import math
from collections import defaultdict
from collections.abc import Iterator
from dataclasses import dataclass, replace

from tools.source import Place, SourceError

from . import harmony
from .instruments import DRUM_KIT, Instrument
from .midi import Note
from .score import Accompaniment, Part, Score

_DRUM_VELOCITIES = {"x": 92, "o": 62}
_DRUM_LENGTH = 0.1  # crotchets
_PHRASE_BARS = 4
_WRITTEN_VELOCITY = 80  # What abc2midi gives a note off the beat.


@dataclass(frozen=True)
class Player:
    """An instrument in a role: a voice's name, "chords", "pad" or "drums"."""

    role: str
    instrument: Instrument


def perform(score: Score) -> dict[Player, list[Note]]:
    """Every player's notes, timed in seconds."""
    played: dict[Player, list[Note]] = defaultdict(list)
    clock = 0.0
    for position, letter in enumerate(score.form):
        crotchet = score.seconds(letter) / score.parts[letter].length
        for player, notes in _play_part(score, position):
            for note in notes:
                start, end = clock + note.start * crotchet, clock + note.end * crotchet
                played[player].append(replace(note, start=start, end=end))
        clock += score.seconds(letter)
    return played


def _play_part(score: Score, position: int) -> Iterator[tuple[Player, list[Note]]]:
    letter = score.form[position]
    part = score.parts[letter]
    for name, voice in part.voices.items():
        if instrument := score.players[name][position]:
            notes = [_phrased(note, score.bar) for note in voice.notes]
            yield Player(name, instrument), _on(instrument, notes, voice.place)
    for backing in score.accompaniments:
        if letter in backing.parts:
            player = Player("chords" if backing.pattern else "pad", backing.instrument)
            yield player, _on(backing.instrument, _accompany(backing, part, score.bar), backing.place)
    for drum in score.drums:
        if letter in drum.parts:
            strokes = [step for step in harmony.steps(drum.pattern, score.bar, part.length) if step[1] != "."]
            notes = [Note(time, time + _DRUM_LENGTH, drum.key, _DRUM_VELOCITIES[sign]) for time, sign in strokes]
            yield Player("drums", DRUM_KIT), notes


def _accompany(backing: Accompaniment, part: Part, bar: float) -> list[Note]:
    if backing.pattern:
        return harmony.figure(part.chords, backing.pattern, backing.lowest, bar)
    return [Note(chord.start, chord.end, key, 64) for chord in part.chords for key in chord.voicing(backing.lowest)]


def _phrased(note: Note, bar: float) -> Note:
    """Softens abc2midi's heavy accents, and swells towards the middle of each phrase as a player would."""
    accent = (note.velocity - _WRITTEN_VELOCITY) / 4
    swell = 10 * math.sin(math.pi * (note.start / (bar * _PHRASE_BARS) % 1))
    return replace(note, velocity=round(72 + accent + swell))


def _on(instrument: Instrument, notes: list[Note], place: Place) -> list[Note]:
    shifted = [replace(note, key=note.key + instrument.shift) for note in notes]
    for note in shifted:
        if note.key not in instrument.keys:
            raise SourceError(place, f"key {note.key} is beyond the range of the {instrument.name}")
    return shifted
