"""Tileset 10: Mairnl, the pale and quiet village of the Meek."""

from ..picture import Picture
from . import ground, water
from .field import fence
from .foliage import bush, thicket, tree
from .sheet import Sheet, flat
from .sources import drawing, on, prop, strewn
from .terrain import ROUND, Depth, block, surroundings

# The house's columns are its left end, its door, a window and its right end.
_HOUSE = (125, 126, 127, 128, 145, 146, 147, 148, 165, 166, 167, 129, 180, 181, 182, 149)


def _pond(depth: Depth) -> Picture:
    """This tileset has no moving water, so the surface is painted in."""
    surface = surroundings(flat("blue4").fill(3, 5, 5, 1, "blue5").fill(10, 12, 3, 1, "blue5"))
    return on(surface, water.basin(ground.turf(), "stone")(depth))


def draw() -> Sheet:
    sheet = Sheet(prop_rows=2)
    turf = ground.turf()
    sheet.put({
        0: turf,
        1: strewn(turf, aster=(3, 3), tuft=(9, 10), sprig=(11, 2)),
        2: ground.paving("stone", ground.COBBLES, 5, joint="grass3"),
        100: on(turf, bush(7, "plum").recoloured({"leaf": "sage"})),
        101: on(turf, fence().recoloured({"wood": "stone"})),
        102: on(turf, prop("scenery/urn")),
        112: block(_pond, ROUND, strips=0),
        120: block(thicket(turf, ramp="sage")),
        130: on(turf, prop("scenery/lamp-post", 1, 2)),
        131: on(turf, prop("scenery/muffled-bell", 1, 2)),
        183: on(turf, prop("scenery/bench", 2)),
    })
    sheet.spread(_HOUSE, on(turf, drawing("scenery/pale-house", 4, 4)))
    sheet.animate(16, ground.swaying("big-daisy"))
    sheet.picture = sheet.picture.recoloured({"grass": "sage"})
    sheet.props({(0, 0): tree(21, lightest=6).recoloured({"leaf": "plum", "wood": "stone"})})
    return sheet
