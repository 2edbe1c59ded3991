"""Tileset 5: the map of Veyrholm, whose petals are islands."""

from ..masks import shift
from ..picture import Picture
from . import ground
from .foliage import bush, thicket
from .sheet import FRAMES, Sheet, flat
from .sources import drawing, on, prop, strewn
from .terrain import Depth, block, lumps, surroundings

SEA = "blue3"


def _coast(depth: Depth) -> Picture:
    reach = depth + 0.7 * lumps(2, 2)
    land = reach > 7
    canvas = surroundings(flat(SEA)).set(reach > 1.8, "blue4").set(reach > 5.5, "blue6")
    canvas.set(shift(land, 0, 3), "blue6").set(shift(land, 0, 2), "sand1").set(shift(land, 0, 1), "sand2")
    return canvas.set(land, "sand4").set(reach > 10, "grass3").set(reach > 11, ground.TURF)


def _downs(depth: Depth) -> Picture:
    high = depth + 0.6 * lumps(3, 3) > 5
    canvas = surroundings(ground.turf()).set(shift(high, 0, 4), "grass2").set(shift(high, 0, 3), "stone2")
    return canvas.set(shift(high, 0, 2), "stone3").paint(high, "sage4 h1 line")


def _waves(index: int) -> Picture:
    swell = ground.SWAY[index % FRAMES]
    crest = flat(SEA).fill(5 - swell, 7, 5 + 2 * swell, 1, "blue5" if swell > 0 else "blue4")
    return crest.fill(3 - swell, 8, 2, 1, "blue4").fill(10 + swell, 8, 2, 1, "blue4")


def draw() -> Sheet:
    sheet = Sheet(prop_rows=0)
    land, sea, downs = ground.turf(), flat(SEA), flat("sage4")
    sheet.put({
        0: block(_coast),
        5: on(land, drawing("scenery/map-village", 2, 2)),
        7: on(land, prop("scenery/map-obelisk", 1, 2)),
        8: strewn(land, daisy=(2, 3), poppy=(10, 9)),
        9: on(land, drawing("scenery/map-hills")),
        10: on(land, prop("scenery/map-palm")),
        11: ground.tufts(),
        12: on(land, bush(2)),
        45: on(downs, drawing("scenery/map-hamlet", 2)),
        48: on(sea, drawing("scenery/map-boat")),
        60: block(thicket(land)),
        65: sea,
        85: on(sea, drawing("scenery/map-cloud", 2)),
        87: on(sea, drawing("scenery/map-whale", 2)),
        89: on(sea, drawing("scenery/map-compass")),
        90: on(sea, drawing("scenery/map-islet")),
        105: block(_downs),
        110: on(land, drawing("scenery/map-mountain")),
        120: on(land, prop("scenery/map-temple", 2, 2)),
        122: on(land, drawing("scenery/map-nexus", 2, 2)),
        124: on(land, prop("scenery/map-sanctuary", 1, 2)),
        130: on(downs, drawing("scenery/map-mountain")),
        150: on(downs, bush(5, "plum").recoloured({"leaf": "sage"})),
    })
    # The two animations, at 66 and 68, share their frames and so run half a cycle apart.
    sheet.put({66 + index: _waves(index) for index in range(FRAMES + 2)})
    return sheet
