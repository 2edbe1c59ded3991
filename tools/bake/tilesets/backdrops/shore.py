"""Gemsand's backdrop: sky, sea, surf and sand, with palms that stand across them all."""

import numpy as np

from ...masks import pixel_centres, shift
from ...picture import Picture
from ..sheet import TILE, cut, flat
from ..sources import strewn
from .bands import below, haze, side_by_side, verge
from .meadow import DARK

SKY = "blue4"


def _cloud() -> Picture:
    outline = "M2 15a6 5 0 0 1 8-6a9 7 0 0 1 15-5a9 6 0 0 1 14 3a6 5 0 0 1 7 8Z"
    return flat(SKY, 3).path(outline, "blue6").path("M0 12q8 2 13-1q9 4 17 0q8 3 18 0v5H0Z", "blue5 in")


def _horizon(columns: int) -> Picture:
    picture = flat(SKY, columns)
    for y, height, colour in ((2, 1, "blue5"), (5, 9, "blue5"), (11, 1, "blue6"), (13, 3, "mist2")):
        picture.fill(0, y, picture.width, height, colour)
    return picture


def _island() -> Picture:
    return _horizon(3).path("M2 13q8-3 13-9q4-4 8 1q4 4 8 2q6-1 15 6Z", "mist4 s4").fill(3, 12, 42, 1, "sand4")


def _sea() -> Picture:
    picture = flat("mist3", 2).fill(0, 0, 32, 2, "mist2").fill(0, 4, 32, 1, "mist2").fill(0, 13, 32, 3, "mist4")
    picture.fill(0, 10, 32, 1, "mist4")
    return picture.fill(19, 7, 6, 1, "teal6").fill(25, 8, 4, 1, "teal4").fill(3, 2, 5, 1, "mist4")


def _surf() -> Picture:
    picture = flat("mist4", 2)
    dry = below(picture, 11, swell=1.8)
    for rise, colour in ((9, "teal4"), (4, "teal5"), (2, "cream5")):
        picture.set(shift(dry, 0, -rise), colour)
    return picture.set(dry, "sand3").set(shift(dry, 0, 3), "sand4")


def _behind_trunk(tile: Picture, length: int = TILE) -> Picture:
    x, y = pixel_centres(TILE, TILE)
    half_width = 4 + (y % 8 < 3)
    trunk = flat().paint(abs(x - 8) < half_width, "wood4").fill(10, 0, 2, TILE, "wood3").fill(4, 0, 2, TILE, "wood5")
    trunk.step[np.s_[7::8]] -= 2
    return tile.copy().blit(trunk.erase(y > length).outline())


def pieces() -> dict[str, Picture]:
    sand = flat("sand4")
    foot = _behind_trunk(sand.copy().path("M0 12q8-7 16 0q-8 6-16 0Z", "sand2"), 12)
    crossed = (flat(SKY), _horizon(1), cut(_sea())[0], cut(_surf())[0])
    return {
        "sky": side_by_side(flat("blue3"), haze("blue3", SKY), flat(SKY)),
        "cloud": _cloud(),
        "horizon": _horizon(1),
        "island": _island(),
        "sea": _sea(),
        "surf": _surf(),
        "sand": strewn(flat("sand4", 3), dune=(18, 4), grit=(25, 11), shell=(34, 2), starfish=(40, 9)),
        "dune grass": verge(flat("sand4", 2), DARK, 3),
        "palm trunk": side_by_side(*map(_behind_trunk, crossed), foot),
    }
