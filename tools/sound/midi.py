"""As much of the standard MIDI file as it takes to read abc2midi's notes and hand ours to FluidSynth."""

import struct
from collections.abc import Iterable, Iterator
from dataclasses import dataclass
from io import BytesIO

_NOTE_OFF, _NOTE_ON, _PROGRAM, _PRESSURE, _META = 0x80, 0x90, 0xC0, 0xD0, 0xFF
_END_OF_TRACK = bytes([_META, 0x2F, 0])
_TICKS_PER_SECOND = 2000  # Files that we write keep MIDI's default tempo of two beats a second.
_TICK_GRID = 10  # abc2midi starts every note a tick late.
_RELEASE_SECONDS = 2.5


@dataclass(frozen=True)
class Note:
    """A note; its times count crotchets in a score and seconds in a performance."""

    start: float
    end: float
    key: int
    velocity: int


def _read_number(stream: BytesIO) -> int:
    value = 0
    while (byte := stream.read(1)[0]) & 0x80:
        value = (value | byte & 0x7F) << 7
    return value | byte


def _write_number(value: int) -> bytes:
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)


def _events(track: bytes) -> Iterator[tuple[int, int, bytes]]:
    """Each channel event's tick, kind and data. abc2midi never uses running status."""
    stream = BytesIO(track)
    tick = 0
    while stream.tell() < len(track):
        tick += _read_number(stream)
        status = stream.read(1)[0]
        if status == _META:
            stream.read(1)
            stream.read(_read_number(stream))
        else:
            kind = status & 0xF0
            yield tick, kind, stream.read(1 if kind in (_PROGRAM, _PRESSURE) else 2)


def read_notes(data: bytes) -> list[Note]:
    """The notes of a file from abc2midi in order, timed in crotchets."""
    stream = BytesIO(data)
    track_count, division = struct.unpack(">10xHH", stream.read(14))
    notes = []
    for _ in range(track_count):
        (size,) = struct.unpack(">4xI", stream.read(8))
        held: dict[int, tuple[float, int]] = {}
        for tick, kind, values in _events(stream.read(size)):
            time = round(tick / _TICK_GRID) * _TICK_GRID / division
            if kind == _NOTE_ON:
                held[values[0]] = time, values[1]
            elif kind == _NOTE_OFF:
                start, velocity = held.pop(values[0])
                notes.append(Note(start, time, values[0], velocity))
    return sorted(notes, key=lambda note: note.start)


def write_notes(notes: Iterable[Note], channel: int, program: int) -> bytes:
    """A file that plays notes timed in seconds on one instrument, and leaves the last ones time to die away."""
    events = []
    for note in notes:
        events.append((round(note.start * _TICKS_PER_SECOND), bytes([_NOTE_ON | channel, note.key, note.velocity])))
        events.append((round(note.end * _TICKS_PER_SECOND) - 1, bytes([_NOTE_OFF | channel, note.key, 0])))
    events.sort()
    events.append((events[-1][0] + round(_RELEASE_SECONDS * _TICKS_PER_SECOND), _END_OF_TRACK))
    track = bytearray([0, _PROGRAM | channel, program])
    previous = 0
    for tick, event in events:
        track += _write_number(tick - previous) + event
        previous = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track
