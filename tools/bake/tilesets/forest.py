"""Tileset 6: the forest, where the knots gather."""

from ..picture import Picture
from . import ground, water
from .foliage import thicket, tree
from .sheet import TILE, Sheet, flat
from .sources import drawing, on, plant, prop, strewn
from .terrain import block

_WEATHERED = {"gold": "moss", "red": "moss", "cream": "wood", "blue": "fern", "sand": "flag"}


def _bridge(rail: int, above: str, below: str) -> Picture:
    """One side of a footbridge: boards, and from the row `rail` down a beam between two lines."""
    tile = water.pier(end=False).fill(0, rail, TILE, 3, "wood3")
    return tile.fill(0, rail, TILE, 1, above).fill(0, rail + 3, TILE, 1, below)


def draw() -> Sheet:
    sheet = Sheet(prop_rows=4)
    turf = ground.turf()
    earth = flat("earth4").fill(2, 3, 3, 1, "earth3").fill(10, 12, 2, 1, "earth3").fill(9, 6, 3, 1, "earth5")
    sheet.put({
        0: strewn(turf, faint=(4, 6)),
        1: ground.tufts(),
        2: ground.fairy_ring(),
        3: strewn(turf, leaf=[(2, 3), (10, 10)], stone=(10, 2), faint=(1, 11)),
        20: block(ground.path(earth)),
        25: ground.long_grass(),
        26: strewn(turf, aster=[(2, 2), (11, 6), (5, 10)]),
        45: strewn(earth, pebble=(3, 9), grit=(8, 2)).recoloured({"sand": "earth"}),
        46: strewn(earth, leaf=(10, 4), dune=(1, 10)).recoloured({"sand": "earth"}),
        80: _bridge(0, "wood0", "wood1"),
        81: _bridge(12, "wood5", "wood0"),
        100: on(turf, prop("woods/stump")),
        101: on(turf, prop("woods/toadstool")),
        **water.flow(105, "mist2"),
        120: block(thicket(turf, lightest=3), strips=0),
        125: block(water.bank),
        130: flat().blit(plant("lily"), 2, 4),
        150: water.afloat(plant("lotus"), 2, 5),
        170: water.afloat(plant("reeds"), 3, 2),
    })
    sheet.animate(16, ground.swaying("big-bell"))
    sheet.picture = sheet.picture.recoloured({"grass": "fern"})
    sheet.props({
        (0, 0): tree(3),
        (2, 0): prop("village/house", 3, 4).recoloured(_WEATHERED),
        (5, 0): prop("village/large-house", 4, 4).recoloured(_WEATHERED),
        (9, 0): prop("village/stone-house", 3, 4).recoloured(_WEATHERED),
        (0, 2): prop("woods/gravestone"),
        (1, 2): prop("village/rock"),
        (0, 3): prop("village/boat", 2).recoloured({"red": "teal"}),
        (12, 0): prop("village/obelisk", 1, 4),
        (13, 0): drawing("woods/crystal", 3, 4),
    })
    return sheet
