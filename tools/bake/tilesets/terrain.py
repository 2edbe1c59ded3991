"""Terrain blocks: the 5 x 3 tiles from which auto-terrain picks an edge, a corner or a strip.

A terrain is painted once for all fifteen, as a function of depth: how far a pixel lies inside the terrain's border.
Depth agrees wherever two tiles can meet and every texture repeats with the tile, so the tiles join without seams.
"""

import random
from collections.abc import Callable

import numpy as np
from numpy.typing import NDArray

from ..masks import pixel_centres
from ..picture import Picture
from .sheet import TILE, flat, repeated

Depth = NDArray[np.float64]

# A tile is painted in the middle of its eight neighbours, so that shadows can fall in from outside.
X, Y = (axis - TILE for axis in pixel_centres(3 * TILE, 3 * TILE))

# How corners turn, as the exponent of a norm.
SLANTED, ROUND, SQUARE = 1.5, 2.0, np.inf

# The sides on which each tile meets other ground. In lower case, only the corner between the two does.
_BLOCK = (("NW", "N", "NE", "se", "sw"),
          ("W", "", "E", "ne", "nw"),
          ("SW", "S", "SE", "WE", "NS"))
_STRIPS = ("WE", "NS")
_FROM_SIDE = {"N": Y, "S": TILE - Y, "W": X, "E": TILE - X}


def block(paint: Callable[[Depth], Picture], corners: float = SLANTED, strips: int = 2) -> Picture:
    """A whole block. Some sheets have room for only the first of the two strips, or for neither."""
    picture = flat(None, 5, 3)
    for row, cells in enumerate(_BLOCK):
        for column, sides in enumerate(cells):
            if sides not in _STRIPS[strips:]:
                tile = paint(_depth(sides, corners)).cropped(TILE, TILE, TILE, TILE)
                picture.blit(tile, column * TILE, row * TILE)
    return picture


def surroundings(ground: Picture) -> Picture:
    """The canvas on which a terrain is painted."""
    return repeated(ground, 3, 3)


def lumps(seed: int, count: int) -> Depth:
    """Cell noise with `count` lumps to a tile's side, which repeats with the tile. Its deviation is 1."""
    dice = random.Random(seed)
    cell, half = TILE / count, TILE / 2
    points = [((i + 0.8 * dice.random()) * cell, (j + 0.8 * dice.random()) * cell)
              for i in range(count) for j in range(count)]
    nearest = np.min([np.hypot((X - x + half) % TILE - half, (Y - y + half) % TILE - half) for x, y in points], axis=0)
    return (nearest - nearest.mean()) / nearest.std()


def _depth(sides: str, corners: float) -> Depth:
    """Over the whole canvas, for a tile that meets other ground on these sides."""
    distances = np.array([_FROM_SIDE[side] for side in sides.upper()])
    if not sides:
        return np.full(X.shape, float(TILE))
    if len(sides) == 1 or sides in _STRIPS:
        return distances.min(axis=0)
    if sides.islower():
        return np.linalg.norm(distances.clip(0), corners, axis=0)
    return TILE - np.linalg.norm((TILE - distances).clip(0), corners, axis=0)
