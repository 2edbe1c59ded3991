"""A shape's class: its colour, and the words that say how it is shaded. docs/art.md lists them."""

import re
from dataclasses import dataclass

import numpy as np

from .masks import Mask, blur, shift
from .palette import Colour, colour

_FLAGS = {"ball", "line", "cast", "pen", "in", "dye", "dark", "light", "erase"}

# How steeply a ball's surface must face the light, or turn from it, to change by a step.
_BALL_LIT, _BALL_SHADED, _BALL_DARK = 0.17, -0.09, -0.30


@dataclass(frozen=True)
class Style:
    """A parsed class. `shadow` and `highlight` are widths in pixels."""

    colour: Colour | None
    flags: frozenset[str]
    shadow: int
    highlight: int

    @staticmethod
    def parse(text: str) -> "Style":
        """Where words disagree the first holds, so a shape's own class goes before its group's."""
        words = text.split()
        paint, widths = None, {}
        for word in words:
            if re.fullmatch(r"[sh]\d+", word):
                widths.setdefault(word[0], int(word[1:]))
            elif word not in _FLAGS:
                named = colour(word)
                paint = paint or named
        flags = frozenset(_FLAGS.intersection(words))
        if flags & {"dark", "light", "erase"}:
            paint = None
        elif paint is None:
            raise ValueError(f"the class '{text.strip()}' has no colour")
        return Style(paint, flags, widths.get("s", 0), widths.get("h", 0))

    def shading(self, mask: Mask) -> np.ndarray:
        """For each pixel of a shape, the steps that it lies above its colour. Light comes from the upper left."""
        if "ball" in self.flags and mask.any():
            return _ball_shading(mask)
        steps = np.zeros(mask.shape, int)
        if self.highlight:
            steps[mask & ~shift(mask, self.highlight * 2 // 3, self.highlight)] = 1
        if self.shadow:
            steps[mask & ~shift(mask, -self.shadow, -((self.shadow + 1) // 2))] = -1
        return steps


def _ball_shading(mask: Mask) -> np.ndarray:
    """Takes the blurred shape for a dome, and lights its slopes."""
    sigma = max(1.0, mask.sum() ** 0.5 / 5)
    slope_y, slope_x = np.gradient(blur(mask, sigma))
    facing = (slope_x * 0.6 + slope_y * 0.8) * sigma
    return (facing > _BALL_LIT).astype(int) - (facing < _BALL_SHADED) - (facing < _BALL_DARK)
