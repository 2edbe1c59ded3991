"""A piece of music as its source gives it: parts, their order and who plays them. See docs/sound.md."""

import re
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

from tools.source import Place, SourceError, at_least, located, read_lines

from .harmony import Chord
from .instruments import DRUMS, Instrument
from .notation import Lines, Voice, read_voice
from .paths import MUSIC_SOURCES
from .pitch import key_number

VOICES = ("tune", "second", "bass")
INTRODUCTION = "I"
_TACET = "_"


@dataclass(frozen=True)
class Part:
    """A section of a piece. The tune carries the chord symbols."""

    voices: dict[str, Voice]

    @property
    def chords(self) -> list[Chord]:
        """The chords, which follow one another from the part's start to its end."""
        return self.voices["tune"].chords

    @property
    def length(self) -> float:
        """In crotchets."""
        return self.voices["tune"].length


@dataclass(frozen=True)
class Accompaniment:
    """An instrument that follows the chords in some parts: with a one-bar pattern, or else holding them."""

    place: Place
    parts: str
    instrument: Instrument
    lowest: int
    pattern: str | None


@dataclass(frozen=True)
class Drum:
    """One drum's one-bar pattern in some parts."""

    parts: str
    key: int
    pattern: str


@dataclass
class Score:
    """One track."""

    name: str
    bar: float = 0  # crotchets
    tempo: float = 0  # crotchets a minute
    form: str = ""  # the parts' letters in the order played
    parts: dict[str, Part] = field(default_factory=dict)
    players: dict[str, list[Instrument | None]] = field(default_factory=dict)  # by voice, for each letter of the form
    accompaniments: list[Accompaniment] = field(default_factory=list)
    drums: list[Drum] = field(default_factory=list)
    fitted: dict[str, float] = field(default_factory=dict)  # the seconds that a part must last
    once: float | None = None  # the length in seconds of a track that does not loop
    echo: float = 1.6  # seconds

    def seconds(self, letter: str) -> float:
        """How long a part lasts."""
        return self.fitted.get(letter, self.parts[letter].length * 60 / self.tempo)

    @property
    def duration(self) -> float:
        """The seconds from the first bar line to the last."""
        return sum(map(self.seconds, self.form))

    @property
    def loop_point(self) -> float:
        """The seconds that the introduction lasts, if there is one."""
        return self.seconds(INTRODUCTION) if INTRODUCTION in self.form else 0


def score_paths() -> list[Path]:
    """The source of every track."""
    return sorted(MUSIC_SOURCES.glob("*.abc"))


def read_score(path: Path) -> Score:
    """Reads a track's source."""
    lines = [(place, text) for place, text in read_lines(path) if not re.match("%(?!%)", text)]
    key_line = next((index for index, (_, text) in enumerate(lines) if text.startswith("K:")), None)
    if key_line is None:
        raise SourceError(Place(path), "the header must end with a K: line")
    header, body = lines[: key_line + 1], lines[key_line + 1 :]
    score = Score(path.stem)
    for place, text in header:
        with located(place):
            _read_header_line(score, place, text)
    plain_header = [(place, text) for place, text in header if not text.startswith(("%%", "P:"))]
    for letter, voices in _split_parts(body).items():
        score.parts[letter] = Part({name: read_voice(plain_header, name, text) for name, text in voices.items()})
    _require_whole(score, header[-1][0])
    return score


def _read_header_line(score: Score, place: Place, text: str) -> None:
    if text.startswith("M:"):
        score.bar = float(4 * _fraction(text[2:]))
    elif text.startswith("Q:"):
        beat, count = at_least(2, text[2:].split("="), "a tempo such as 1/4=120")
        score.tempo = float(4 * _fraction(beat) * int(count))
    elif text.startswith("P:"):
        score.form = text[2:].strip()
    elif text.startswith("%%"):
        _read_directive(score, place, text[2:].split())


def _fraction(text: str) -> Fraction:
    if not re.fullmatch(r"\s*\d+/[1-9]\d*", text):
        raise ValueError(f"'{text}' is not a fraction such as 3/4")
    return Fraction(text)


def _read_directive(score: Score, place: Place, words: list[str]) -> None:
    match words:
        case [voice, *names] if voice in VOICES:
            if len(names) not in (1, len(score.form)):
                raise ValueError("name one instrument, or one for each letter of the P: line above")
            players = [None if name == _TACET else Instrument.parse(name) for name in names]
            score.players[voice] = players * (len(score.form) // len(names))
        case ["chords", parts, name, lowest, pattern] if re.fullmatch(r"[c1-6.-]+", pattern):
            backing = Accompaniment(place, parts, Instrument.parse(name), key_number(lowest), pattern)
            score.accompaniments.append(backing)
        case ["pad", parts, name, lowest]:
            score.accompaniments.append(Accompaniment(place, parts, Instrument.parse(name), key_number(lowest), None))
        case ["drums", parts, *drums]:
            for drum in drums:
                name, _, pattern = drum.partition(":")
                if name not in DRUMS or not re.fullmatch(r"[xo.]+", pattern):
                    raise ValueError(f"'{drum}' is not a drum and its pattern")
                score.drums.append(Drum(parts, DRUMS[name], pattern))
        case ["fit", letter, seconds]:
            score.fitted[letter] = float(seconds)
        case ["once", seconds]:
            score.once = float(seconds)
        case ["echo", seconds]:
            score.echo = float(seconds)
        case _:
            raise ValueError("this is not a directive that the builder knows")


def _split_parts(body: Lines) -> dict[str, dict[str, Lines]]:
    parts: dict[str, dict[str, Lines]] = {}
    voices = None
    for place, text in body:
        match = re.fullmatch(r"\[V:(\w+)\](.*)", text)
        if text.startswith("P:"):
            voices = parts.setdefault(text[2:].strip(), {})
        elif match and match[1] in VOICES and voices is not None:
            voices.setdefault(match[1], []).append((place, match[2]))
        else:
            raise SourceError(place, "expected a P: line, or after one [V:tune], [V:second] or [V:bass]")
    return parts


def _require_whole(score: Score, header_end: Place) -> None:
    if not (score.bar and score.tempo and score.form) or set(score.players) != set(VOICES):
        raise SourceError(header_end, "the header needs M:, Q:, P:, %%tune, %%second and %%bass")
    if set(score.form) != set(score.parts):
        raise SourceError(header_end, "the parts written must be those of the header's P: line")
    for letter, part in score.parts.items():
        if "tune" not in part.voices or not part.chords or part.chords[0].start > 0:
            raise SourceError(header_end, f"part {letter} needs a tune that begins with a chord symbol")
        for voice in part.voices.values():
            if voice.length != part.length:
                raise SourceError(voice.place, f"this voice lasts {voice.length} crotchets, the tune {part.length}")
            if letter != INTRODUCTION and voice.length % score.bar:
                raise SourceError(voice.place, "only an introduction may have an incomplete bar")
