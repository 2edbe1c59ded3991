"""Soft light: the only pictures whose opacity varies smoothly."""

import numpy as np

from ..masks import blur
from ..palette import OPAQUE, colour
from ..picture import Picture

_GLOW_GAIN = 2  # A blurred edge is half covered, and a glow should start from the edge at full strength.


def blurred(picture: Picture, paint: str, sigma: float, gain: float = 1) -> Picture:
    """The picture's shape out of focus, in one colour."""
    coverage = np.minimum(blur(picture.mask * (picture.alpha / OPAQUE), sigma) * gain, 1)
    alpha = np.rint(coverage * colour(paint).alpha).astype(np.uint8)
    result = Picture(picture.width, picture.height).set(alpha > 0, paint)
    result.alpha[:] = alpha
    return result


def glowing(picture: Picture, paint: str, sigma: float) -> Picture:
    """The picture over a halo."""
    return blurred(picture, paint, sigma, _GLOW_GAIN).blit(picture)
