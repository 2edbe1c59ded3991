"""The temple's backdrop: a colonnade against the shore's sky, with golden trees beyond."""

from ...picture import Picture
from .. import ground, walls
from ..sheet import TILE, flat
from ..temple import ivy
from .bands import shrubs, side_by_side, verge
from .shore import SKY


def _column(behind: Picture) -> Picture:
    tile = behind.copy()
    for x, width, colour in ((1, 14, "sand1"), (2, 12, "sand4"), (3, 2, "sand5"), (6, 1, "sand3"), (9, 5, "sand3"),
                             (12, 2, "sand2")):
        tile.fill(x, 0, width, TILE, colour)
    return tile


def _frieze() -> Picture:
    tile = flat("sand4").fill(0, 3, TILE, 8, "teal2").fill(0, 13, TILE, 2, "sand2").fill(0, 15, TILE, 1, "sand1")
    return tile.path("M8 3l4 4l-4 4l-4-4Z", "gold4")


def pieces() -> dict[str, Picture]:
    trees = shrubs(flat(SKY), 2, "moss", (4, 6), 3)
    wall = walls.ashlar("sand", 3, rows=1).fill(0, 0, TILE, 3, "sand5").fill(0, 3, TILE, 1, "sand2")
    slabs = ground.paving("flag", ground.SLABS, 5)
    slabs.step = slabs.step.clip(max=5)
    return {
        "frieze": _frieze(),
        "column": side_by_side(_column(flat(SKY)).path("M0 0h16v4l-2 3H2L0 4Z", "sand4 s1 h1 cast"),
                               _column(flat(SKY)), ivy(_column(flat(SKY)), [(5, 4), (10, 10)]), _column(trees)),
        "far trees": trees,
        "low wall": side_by_side(wall, ivy(wall.copy(), [(6, 4), (10, 9)])),
        "slabs": side_by_side(slabs, ground.shaded(slabs), verge(slabs, "grass4", 4)),
    }
