"""Tileset 8: the Sorrow Sanctuary, a cloister of blue moss and still pools."""

from ..picture import Picture
from . import ground, walls, water
from .foliage import willow
from .sheet import TILE, Sheet
from .sources import drawing, ellipse, on, prop, strewn
from .terrain import ROUND, SQUARE, block

_DEPTHS = "dusk2/35"  # Softens the mirror, which is much brighter than anything else here.
_COOL = {"wood": "stone", "red": "blue", "rose": "plum", "gold": "teal"}


def _arcade() -> Picture:
    face = walls.ashlar("dusk", 3).path("M3 27V13q0-5 5-8q5 3 5 8v14Z", "dusk5 line")
    face.path("M5 26V13q0-3 3-5q3 2 3 5v13Z", "dusk1").path("M8 14q3 5 1 6h-2q-2-1 1-6Z", "teal4")
    return walls.under_eaves(face.fill(0, 28, TILE, 4, "dusk2").fill(0, 28, TILE, 1, "dusk5"))


def _drip(index: int) -> Picture:
    tile = ground.turf()
    tile.paint(ellipse(tile, 8, 10, 7, 4), "blue4 line")
    if index == 0:
        return tile.fill(7, 2, 1, 3, "blue6")
    ring = ellipse(tile, 8, 10, 2 * index, 1.1 * index) & ~ellipse(tile, 8, 10, 2 * index - 1.4, 1.1 * index - 0.9)
    return tile.set(ring, "blue6" if index < 3 else "blue5")


def draw() -> Sheet:
    sheet = Sheet(prop_rows=5)
    moss = ground.turf()
    sheet.put({
        0: strewn(moss, faint=(8, 10)),
        1: strewn(moss, bluebell=[(2, 2), (11, 5), (5, 10)]),
        2: ground.paving("dusk", step=5),
        3: on(moss, drawing("floors/epitaph", 2)),
        100: block(walls.coping(ground.paving("dusk", ground.COBBLES), "teal0", 8), SQUARE, strips=1),
        105: _arcade(),
        106: block(lambda depth: water.stained(water.basin(moss, "dusk")(depth), _DEPTHS), ROUND),
    })
    sheet.animate(16, _drip)
    sheet.picture = sheet.picture.recoloured({"grass": "rain"})
    sheet.props({
        (0, 0): prop("cottage/pot").recoloured(_COOL),
        (1, 0): prop("cottage/bed", 1, 3).recoloured(_COOL),
        (2, 1): drawing("cottage/quilt", 1, 2).recoloured(_COOL),
        (3, 0): prop("cottage/bookshelf", 1, 2).recoloured(_COOL),
        (4, 0): willow(),
        (0, 1): prop("cottage/drawers", 1, 2).recoloured(_COOL),
        (0, 3): prop("sacred/open-book"),
        (1, 3): prop("sacred/tear-shrine", 1, 2),
    })
    return sheet
