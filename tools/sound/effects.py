"""Sound effects: reads their recipes and synthesises them. docs/sound.md describes the format."""

import zlib
from dataclasses import dataclass, field, fields

import numpy as np

from tools.source import Place, at_least, located, look_up, read_lines

from . import audio
from .audio import Samples
from .paths import EFFECT_SOURCES
from .pitch import key_number

# Each timbre's partials: (multiple of the pitch, strength, how many times faster than the note it dies).
_TIMBRES = {
    "sine": [(1, 1, 1)],
    "hum": [(1, 1, 1), (2, 0.45, 1.1), (3, 0.2, 1.3), (4, 0.07, 1.6)],
    "reed": [(1, 1, 1), (2, 0.3, 1), (3, 0.5, 1.1), (4, 0.15, 1.2), (5, 0.22, 1.3), (7, 0.08, 1.5)],
    "wood": [(1, 1, 1), (2, 0.12, 2), (3.93, 0.2, 3.5)],
    "pluck": [(1, 1, 1), (2, 0.5, 1.6), (3, 0.25, 2.4), (4, 0.12, 3.2), (5, 0.05, 4)],
    "bell": [(1, 1, 1), (2.005, 0.25, 1.5), (2.76, 0.1, 2.5), (5.4, 0.03, 5)],
    "glass": [(1, 1, 1), (1.004, 0.4, 1), (3, 0.06, 2)],
}
_NOISE = "noise"
_DECAY = 3.5  # A note falls by this power of e over its length.
_ECHO_STRENGTH = 0.25


@dataclass(frozen=True)
class Layer:
    """A run of notes in one timbre. Times are in seconds and intervals in semitones."""

    timbre: str
    keys: tuple[int, ...]
    at: float = 0  # when the first note starts
    step: float = 0  # from one note to the next; 0 makes a chord
    length: float = 0.2
    attack: float = 0.004
    level: float = 0  # decibels against the other layers
    glide: float = 0  # how far each note slides
    wobble: float = 0  # depth of the vibrato
    rate: float = 7  # of the vibrato, in hertz
    width: float = 0.5  # of a band of noise, as a share of its pitch

    def __post_init__(self) -> None:
        if min(self.length, self.attack) <= 0:
            raise ValueError("a layer's length and attack must be above 0")


@dataclass
class Effect:
    """A named sound and its layers."""

    place: Place
    name: str
    loudness: float = -12  # LUFS
    echo: float = 0  # seconds
    layers: list[Layer] = field(default_factory=list)


def read_effects() -> list[Effect]:
    """Every effect of every recipe file."""
    effects: list[Effect] = []
    for path in sorted(EFFECT_SOURCES.glob("*.sfx")):
        for place, text in read_lines(path):
            with located(place):
                _read_line(place, text.split(), effects)
    return effects


def _settings(words: list[str], record: type) -> dict[str, float]:
    """Reads the words of the form `name=number`. Each must name one of the record's numbers."""
    known = {each.name: each for each in fields(record) if each.type is float}
    pairs = (word.split("=", 1) for word in words if "=" in word)
    return {look_up(known, name, "setting").name: float(value) for name, value in pairs}


def _read_line(place: Place, words: list[str], effects: list[Effect]) -> None:
    kind, *names = at_least(1, [word for word in words if "=" not in word], "'effect' or a timbre")
    if kind == "effect":
        if len(names) != 1 or any(effect.name == names[0] for effect in effects):
            raise ValueError("an effect needs one name of its own")
        effects.append(Effect(place, names[0], **_settings(words, Effect)))
    elif kind not in _TIMBRES and kind != _NOISE:
        raise ValueError(f"'{kind}' is not a timbre")
    elif not effects or not names:
        raise ValueError("a layer needs an effect above it and at least one note")
    else:
        effects[-1].layers.append(Layer(kind, tuple(map(key_number, names)), **_settings(words, Layer)))


def _note(layer: Layer, key: int, random: np.random.RandomState) -> Samples:
    time = np.arange(audio.frames(layer.length)) / audio.RATE
    progress = time / layer.length
    bend = layer.glide * progress + layer.wobble * np.sin(2 * np.pi * layer.rate * time)
    hertz = 440 * 2 ** ((key - 69 + bend) / 12)
    phase = 2 * np.pi * np.cumsum(hertz) / audio.RATE
    decay = np.exp(-_DECAY * np.maximum(time - layer.attack, 0) / layer.length)
    if layer.timbre == _NOISE:
        wave = 0.6 * audio.smoothed_noise(len(time), hertz[0] * layer.width, random) * np.sin(phase) * decay
    else:
        partials = _TIMBRES[layer.timbre]
        wave = sum(strength * np.sin(multiple * phase) * decay**haste for multiple, strength, haste in partials)
    return wave * np.minimum(time / layer.attack, 1) * (1 - progress**4) * audio.gain(layer.level)


def render(effect: Effect) -> Samples:
    """The effect's one channel of samples, at its loudness."""
    if not effect.layers:
        raise ValueError("an effect needs a layer")
    random = np.random.RandomState(zlib.crc32(effect.name.encode()))
    notes = [
        (audio.frames(layer.at + index * layer.step), _note(layer, key, random))
        for layer in effect.layers
        for index, key in enumerate(layer.keys)
    ]
    mix = np.zeros((max(start + len(wave) for start, wave in notes), 1))
    for start, wave in notes:
        mix[start : start + len(wave), 0] += wave
    if effect.echo:
        mix = audio.reverberate(mix, effect.echo, _ECHO_STRENGTH)
    return mix * audio.gain(effect.loudness - audio.burst_loudness(mix))
