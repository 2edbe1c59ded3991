"""The palette of art/palette.txt. A colour is a ramp and a step, never RGB, so shading cannot leave the palette."""

import functools
import re
from pathlib import Path
from typing import NamedTuple

import numpy as np

from tools.source import SourceError, look_up, read_lines

from .paths import ART

STEPS = 7
OPAQUE = 255

_RAMP_LINE = re.compile(rf"([A-Za-z]+)((?:\s+[0-9A-Fa-f]{{6}}){{{STEPS}}})")
_COLOUR_NAME = re.compile(r"([A-Za-z]+)([0-6])(?:/(100|\d?\d))?")


class Colour(NamedTuple):
    """A step of a ramp, and its opacity."""

    ramp: int
    step: int
    alpha: int = OPAQUE


class Palette:
    """Named ramps of seven colours. `rgb[ramp, step]` is a colour's red, green and blue."""

    def __init__(self, path: Path) -> None:
        self.ramps: dict[str, int] = {}
        rows = []
        for place, line in read_lines(path):
            match = _RAMP_LINE.fullmatch(line)
            if not match:
                raise SourceError(place, f"a ramp is a name of letters and {STEPS} colours such as 4F9650")
            if match[1] in self.ramps:
                raise SourceError(place, f"there is already a ramp '{match[1]}'")
            self.ramps[match[1]] = len(rows)
            rows.append([list(bytes.fromhex(digits)) for digits in match[2].split()])
        self.rgb = np.array(rows, np.uint8)


@functools.cache
def palette() -> Palette:
    """The project's palette, read on first use."""
    return Palette(ART / "palette.txt")


def ramp_index(name: str) -> int:
    """The row of a ramp in the palette."""
    return look_up(palette().ramps, name, "ramp")


def colour(name: str | Colour) -> Colour:
    """Reads `teal3`, or `teal3/40` for the same at 40% opacity. A Colour passes through."""
    if isinstance(name, Colour):
        return name
    match = _COLOUR_NAME.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a colour")
    return Colour(ramp_index(match[1]), int(match[2]), int(match[3] or 100) * OPAQUE // 100)
