"""The edges between a backdrop's bands. Each is level at every tile's side, so its tiles can be laid in any order."""

import random

import numpy as np

from ...masks import Mask, pixel_centres
from ...picture import Picture
from ..foliage import clump
from ..sheet import TILE, flat
from .scene import COLUMNS, Scene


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


def leaves(level: float, ramp: str, steps: tuple[int, int], seed: int = 1) -> Picture:
    """A tile of distant bushes, which fill it from about `level` down and join their like at either side."""
    bushes = flat().fill(0, round(level) + 6, TILE, TILE, f"leaf{steps[0]}")
    for x in (0, TILE):
        clump(bushes, (x, level + 8), (6, 5), steps, 3, 1)
    return clump(bushes, (8, level + 6), (6, 5.5), steps, 3, seed).recoloured({"leaf": ramp})


def shade_sides(scene: Scene, colour: str, row: int, reach: int) -> None:
    """Shade that reaches so many tiles in from either side, and runs out in level fingers."""
    fingers = flat()
    for y, length in enumerate((3, 9, 14, 11, 4, 2, 6, 12, 16, 13, 7, 2, 5, 10, 8, 2)):
        fingers.fill(0, y, length, 1, colour)
    scene.put(flat(colour, reach), (0, COLUMNS - reach), row)
    scene.put(fingers, reach, row)
    scene.put(fingers.flipped(), COLUMNS - reach - 1, row)
