"""Foliage: small flat leaves, shingled from the bottom up and lit by where they sit on their clump."""

import functools
import math
import random
from collections.abc import Callable, Iterator

import numpy as np

from ..picture import Picture
from .sheet import TILE, flat
from .sources import drawing, ellipse, grounded, stamp
from .terrain import Depth, surroundings

# In a clump's radii: its brightest point, how far from there it is darkest, and the middle, where leaves hang straight.
_BRIGHTEST, _LIGHT_REACH, _UPRIGHT = (-0.3, -0.55), 1.45, 0.15
_JITTER = 0.2  # Of a leaf's size.
_LARGE_LEAF = 8


@functools.cache
def _leaf(size: int, lean: str, step: int) -> Picture:
    leaf = stamp(f"leaf{size}-{lean}")
    leaf.step[:] = step
    return leaf


def clump(picture: Picture, centre: tuple[float, float], radii: tuple[float, float], steps: tuple[int, int],
          size: int, seed: int) -> Picture:
    """Adds a clump in the ramp `leaf`, between a darkest and a lightest step. Leaves are of size 3, 5 or 8."""
    (x, y), (radius_x, radius_y), (dark, light) = centre, radii, steps
    dice = random.Random(seed)
    picture.set(ellipse(picture, x, y, 0.9 * radius_x, 0.9 * radius_y), f"leaf{dark}")
    for u, v in _shingled(radii, size, dice):
        from_light = math.hypot(u - _BRIGHTEST[0], v - _BRIGHTEST[1]) / _LIGHT_REACH
        step = round(light + 0.3 - (light - dark) * from_light + dice.uniform(-0.3, 0.3))
        step = min(light, max(dark, step))
        # Small leaves need a deeper shadow to stand apart, except in full light.
        shadow = max(dark, step - (2 if size < _LARGE_LEAF and step < light else 1))
        lean = "right" if u > _UPRIGHT else "left" if u < -_UPRIGHT else "down"
        leaf = _leaf(size, lean, step)
        left, top = round(x + u * radius_x - leaf.width / 2), round(y + v * radius_y - leaf.height / 2)
        picture.blit(_leaf(size, lean, shadow), left, top + 1).blit(leaf, left, top)
    return picture


def _shingled(radii: tuple[float, float], size: int, dice: random.Random) -> Iterator[tuple[float, float]]:
    """Where leaves lie, in radii from the centre: staggered rows from the bottom up, each from its ends inwards."""
    radius_x, radius_y = radii
    across, down = 0.8 * size + 0.6, 0.5 * size + 0.6
    for row, dy in enumerate(np.arange(radius_y, -radius_y - 0.1, -down)):
        columns = np.arange(-radius_x + row % 2 * across / 2, radius_x + 0.1, across)
        for dx in sorted(columns, key=abs, reverse=True):
            u = (dx + dice.uniform(-_JITTER, _JITTER) * size) / radius_x
            v = (dy + dice.uniform(-_JITTER, _JITTER) * size) / radius_y
            if math.hypot(u, v) <= 1:
                yield u, v


def bush(seed: int, blossom: str | None = None) -> Picture:
    """A bush of one tile, with blossom in a ramp if one is given."""
    picture = clump(flat(), (8, 7.5), (5.6, 4.6), (2, 5), 3, seed)
    if blossom:
        for x, y in ((3, 5), (9, 3), (8, 8)):
            picture.blit(stamp("blossom").recoloured({"rose": blossom}), x, y)
    return grounded(picture.outline())


def tree(seed: int, lightest: int = 5) -> Picture:
    """A broad-leaved tree of 2 x 2 tiles."""
    crown = flat(None, 2, 2)
    lobes = (((16, 8), (8, 5), 0), ((9, 14), (5.5, 5), 0), ((23, 14), (5.5, 5), 1), ((16, 16), (7, 4.5), 1))
    for index, (centre, radii, shade) in enumerate(lobes):
        clump(crown, centre, radii, (lightest - 3 - shade, lightest - shade), 5, seed + index)
    return grounded(drawing("woods/trunk", 2, 2).blit(crown.outline()), 0.45, 5)


def willow() -> Picture:
    """A weeping tree of 2 x 2 tiles, with lights among its strands."""
    crown = clump(flat(None, 2, 2), (16, 8), (11, 5), (2, 5), 3, 4)
    for x in range(2, 30, 3):
        top, length = 7 + abs(x - 15) // 4, 7 + abs(x - 15) // 2 + x % 4
        crown.fill(x, top, 2, length, "leaf3").fill(x, top, 1, length - 2, "leaf5" if x < 18 else "leaf4")
    picture = drawing("sacred/willow-trunk", 2, 2).blit(crown.outline().recoloured({"leaf": "teal"}))
    for x, y in ((5, 15), (22, 10), (12, 5), (26, 20)):
        picture.blit(stamp("twinkle").recoloured({"dusk": "gold"}), x, y)
    return grounded(picture, 0.4, 4)


def thicket(ground: Picture, lightest: int = 4, ramp: str = "leaf") -> Callable[[Depth], Picture]:
    """A terrain of dense growth: bright clumps along its border, and darker ones within."""
    def ball(radii: tuple[float, float], steps: tuple[int, int], size: int, seed: int) -> Picture:
        return clump(flat(None, 2, 2), (TILE, TILE), radii, steps, size, seed)

    # Within, contrast is low and nothing is outlined, or the tile's repeat would show as a lattice.
    floor = lightest - 3
    rim = ball((6.2, 5.4), (1, lightest + 1), 3, 5).outline()
    behind_rim = ball((9, 7), (floor, floor + 2), 5, 2)
    deep = ball((7, 5), (floor, floor + 2), 5, 7)

    def paint(depth: Depth) -> Picture:
        canvas = surroundings(ground)
        canvas.step[depth > 0.5] -= 1
        canvas.step[depth > 2.5] -= 1
        canvas.set(depth > 6, f"leaf{floor}")
        on_border = depth[TILE:2 * TILE, TILE:2 * TILE].min() < TILE / 4
        for y in (0, TILE):
            for x in (0, TILE):
                if depth[TILE + y, TILE + x] > TILE / 2:
                    canvas.blit(behind_rim, x, y)
            if y == 0:
                canvas.blit(rim if on_border else deep, TILE // 2, TILE // 2)
        return canvas.recoloured({"leaf": ramp})

    return paint
