"""Water. Its tiles are transparent, and the game draws the flowing or mirroring surface beneath them."""

from collections.abc import Callable

import numpy as np

from ..masks import Mask, border, shift
from ..picture import Picture
from .ground import turf
from .sheet import TILE, flat
from .sources import ellipse, strewn
from .terrain import Depth, lumps, surroundings


def flow(first: int, colour: str) -> dict[int, Picture]:
    """The three tiles from which the game makes its moving water: a base, and two layers that drift apart."""
    return {first: flat(colour),
            first + 1: strewn(flat(), trough=(8, 10)),
            first + 2: strewn(flat(), wavelet=(2, 3))}


def beach(depth: Depth) -> Picture:
    """Sand that runs under the sea through a line of foam."""
    reach = depth + 0.6 * lumps(5, 2)
    canvas = surroundings(flat("sand4"))
    for start, colour in ((1.5, "sand3"), (4, "cream5"), (5.8, "teal5"), (8, "teal4/85"), (11.5, "teal4/45")):
        canvas.set(reach > start, colour)
    canvas.set((abs(reach - 10) < 0.6) & (lumps(6, 2) > -0.3), "teal5")
    return canvas.erase(reach > 14.3)


def _paint_far_side(canvas: Picture, wet: Mask, rows: tuple[str, ...]) -> None:
    """Colours the rows of water under its northern edge, from the top down: a wall, and then its reflection."""
    for drop, colour in reversed(list(enumerate(rows, 1))):
        canvas.set(wet & shift(~wet, 0, drop), colour)


def bank(depth: Depth) -> Picture:
    """Turf that drops to the water. The far bank shows its earth."""
    wet = depth + 0.5 * lumps(3, 2) > 3.5
    canvas = surroundings(turf()).erase(wet).set(wet & border(~wet), "teal5/70")
    _paint_far_side(canvas, wet, ("wood1", "wood3", "wood3", "wood2", "teal5/70", "teal1/55", "teal1/55"))
    return canvas.set(border(wet), "grass1").set(~wet & shift(wet, 0, 2) & ~shift(wet, 0, 1), "grass6")


def basin(ground: Picture, ramp: str) -> Callable[[Depth], Picture]:
    """A pool with a kerb of dressed stone."""
    def paint(depth: Depth) -> Picture:
        wet = depth > 5
        canvas = surroundings(ground).set(depth > 0, f"{ramp}2").paint((depth > 1) & ~wet, f"{ramp}5 h1")
        canvas.step[(depth > 1) & (np.indices(depth.shape) % TILE == 7).any(axis=0)] -= 1
        canvas.erase(wet)
        _paint_far_side(canvas, wet, (f"{ramp}2", f"{ramp}3", f"{ramp}2", "teal1/70", "teal1/60"))
        return canvas.set(border(~wet), f"{ramp}1")

    return paint


def stained(picture: Picture, colour: str) -> Picture:
    """Water tiles with a translucent wash wherever they were clear, and a glint."""
    clear = ~picture.mask
    glints = surroundings(flat().fill(3, 11, 4, 1, colour).fill(11, 4, 2, 1, colour)).mask
    washed = picture.copy().set(clear, colour)
    washed.step[clear & glints] += 4
    return washed


def afloat(thing: Picture, x: int = 0, y: int = 0) -> Picture:
    """A tile of open water with something in it, ringed by a ripple."""
    tile = flat()
    ring = ellipse(tile, 8, 11.5, 7.8, 4) & ~ellipse(tile, 8, 11, 6.5, 3.2)
    return tile.set(ring, "teal5/70").blit(thing, x, y)


def pier(end: bool) -> Picture:
    """A deck of boards. Its end stands on posts, with the water showing between them."""
    tile = flat("wood4")
    for x in range(0, TILE, 4):
        tile.fill(x, 0, 1, TILE, "wood5").fill(x + 3, 0, 1, TILE, "wood2").fill(x + 1, (3 + 5 * x) % 14, 1, 1, "wood3")
    if end:
        tile.fill(0, 10, TILE, 2, "wood2").fill(0, 12, TILE, 1, "wood0").fill(0, 13, TILE, 3, "teal0/30")
        tile.fill(5, 7, 5, 9, "wood1").fill(6, 8, 3, 7, "wood3").fill(6, 8, 3, 2, "wood6")
    return tile
