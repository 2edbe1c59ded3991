"""The edges between a backdrop's bands. Each is level at every tile's side, so its tiles can be laid in any order."""

import random

import numpy as np

from ...masks import Mask, pixel_centres
from ...picture import Picture
from ..foliage import clump
from ..sheet import TILE, flat


def below(picture: Picture, level: float, swell: float = 0, jag: int = 0, seed: int = 0) -> Mask:
    """What lies under a line that swells up or down within each tile, and has blades `jag` pixels tall."""
    dice = random.Random(seed)
    x, y = pixel_centres(picture.width, picture.height)
    swells = np.repeat([swell * (-1) ** tile for tile in range(picture.width // TILE)], TILE)
    blades = np.array([dice.choice((0, 0, jag // 2, jag)) for _ in range(picture.width)])
    return y > level + swells * np.sin(x * np.pi / TILE) ** 2 - blades


def verge(upper: Picture, lower: str, seed: int) -> Picture:
    """Ground that gives way to darker grass."""
    picture = upper.copy()
    return picture.set(below(picture, 10, swell=3, jag=4, seed=seed), lower)


def haze(upper: str, lower: str) -> Picture:
    """One colour of sky streaking into the next."""
    tile = flat(upper).fill(0, 9, TILE, 7, lower).fill(0, 6, TILE, 1, lower)
    return tile.fill(0, 3, 9, 1, lower).fill(0, 11, TILE, 1, upper).fill(7, 14, 8, 1, upper)


def shrubs(behind: Picture, top: int, ramp: str, steps: tuple[int, int], seed: int) -> Picture:
    """A tile with distant bushes along its foot. Their height at either side is the same whatever the seed."""
    bushes = flat().fill(0, 13, TILE, 3, f"leaf{steps[0]}")
    for x in (0, TILE):
        clump(bushes, (x, 14), (6, 5), steps, 3, 1)
    clump(bushes, (8, top + 7), (5.5, 6), steps, 3, seed).fill(0, 15, TILE, 1, f"leaf{steps[0]}")
    return behind.copy().blit(bushes.recoloured({"leaf": ramp}))


def side_by_side(*pictures: Picture) -> Picture:
    row, x = Picture(sum(picture.width for picture in pictures), pictures[0].height), 0
    for picture in pictures:
        row.blit(picture, x, 0)
        x += picture.width
    return row
