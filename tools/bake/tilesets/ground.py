"""Open ground: turf, the paths worn into it, paving and planks. Turf is in `grass`, to be recoloured."""

from collections.abc import Callable

from ..masks import border, shift
from ..picture import Picture
from .sheet import TILE, flat
from .sources import stamp, strewn
from .terrain import Depth, lumps, surroundings

SWAY = (0, 1, 0, -1)

TURF = "grass4"

# Stones as x, y, width and height. Those that run over the tile's edge come in again at the other side.
FLAGSTONES = ((0, 0, 10, 8), (10, 0, 6, 8), (4, 8, 7, 8), (11, 8, 9, 8))
COBBLES = ((0, 0, 8, 5), (8, 0, 8, 5), (4, 5, 7, 6), (11, 5, 9, 6), (1, 11, 8, 5), (9, 11, 8, 5))
SLABS = ((0, 0, 16, 8), (8, 8, 16, 8))


def turf() -> Picture:
    return flat(TURF)


def tufts() -> Picture:
    return strewn(turf(), tuft=(1, 2), sprig=(11, 5), faint=(5, 11))


def long_grass() -> Picture:
    tile = turf().path("M1 7l2-3l1 1l2-3l2 2l3-2l1 3l3 1l-1 3l2 2l-4 3l-3-1l-3 2l-2-2l-4-1l2-2Z", "grass3")
    return strewn(tile, clump=[(2, 3), (8, 8)], shoot=(2, 10))


def fairy_ring() -> Picture:
    return strewn(turf(), cap=[(6, 0), (1, 3), (11, 3), (1, 9), (11, 9), (6, 12)])


def swaying(head: str) -> Callable[[int], Picture]:
    """Two flowers that nod in turn."""
    def frame(index: int) -> Picture:
        tile = turf()
        for phase, (x, y) in enumerate(((1, 1), (9, 7))):
            tile.fill(x + 2, y + 4, 1, 3, "grass1").fill(x, y + 6, 2, 1, "grass2").fill(x + 3, y + 5, 2, 1, "grass2")
            tile.blit(stamp(head), x + SWAY[(index + phase) % len(SWAY)], y)
        return tile

    return frame


def butterfly(index: int) -> Picture:
    """A frame of a butterfly over long grass."""
    tile = strewn(turf(), clump=(2, 10), daisy=(11, 10))
    return tile.blit(stamp("wings-shut" if index % 2 else "wings"), 6 + SWAY[index], 3 + SWAY[index - 1])


def path(surface: Picture) -> Callable[[Depth], Picture]:
    """A terrain that lies a little below the turf, which overhangs it in tufts."""
    def paint(depth: Depth) -> Picture:
        bare = depth + 0.9 * lumps(1, 3) > 4.5
        canvas = surroundings(turf()).set(depth + 0.8 * lumps(4, 4) > 2, "grass5")
        floor = surroundings(surface)
        floor.step[border(~bare) | shift(~bare, 0, 2) | shift(~bare, 1, 3)] -= 1
        floor.step[shift(~bare, 0, 1)] -= 1
        canvas.blit(floor.erase(~bare)).set(border(bare), "grass3")
        return canvas.set(~bare & shift(bare, 0, -1), "grass2").set(~bare & shift(bare, 0, 1), "grass6")

    return paint


def paving(ramp: str, stones: tuple[tuple[int, int, int, int], ...] = FLAGSTONES, step: int = 4,
           joint: str | None = None) -> Picture:
    """A tile of stones with worn corners, each lit along its top."""
    tile = flat(joint or f"{ramp}{step - 1}")
    for x, y, width, height in stones:
        for left in (x, x - TILE):
            tile.fill(left, y + 1, width - 1, height - 3, f"{ramp}{step}")
            tile.fill(left + 1, y + 1, width - 3, height - 2, f"{ramp}{step}")
            tile.fill(left + 1, y, width - 3, 1, f"{ramp}{step + 1}")
    return tile


def planks() -> Picture:
    """Boards four pixels wide, with staggered ends."""
    tile = flat("plank4")
    for board, end in enumerate((3, None, 11, None)):
        y = 4 * board
        tile.fill(0, y + 3, TILE, 1, "plank3").fill(5 * board % 11, y + 1, 5, 1, "plank5")
        if end:
            tile.fill(end, y, 1, 4, "plank2")
    return tile


def shaded(floor: Picture) -> Picture:
    """A floor at the foot of a wall."""
    tile = floor.copy()
    tile.step[:2] -= 1
    tile.step[:6] -= 1
    return tile
