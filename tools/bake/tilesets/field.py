"""Tileset 0: Gemsand, a village of palms, nets and warm stone."""

from ..picture import Picture
from . import ground, water
from .foliage import bush, thicket
from .sheet import TILE, Sheet, flat
from .sources import SHADOW, drawing, grounded, on, plant, prop, strewn
from .terrain import block


def fence() -> Picture:
    """A length of fence that joins its like on either side."""
    return flat().fill(0, 13, TILE, 2, SHADOW).blit(plant("fence"), -1, 3)


def _melon_bed() -> Picture:
    bed = flat("earth2")
    for y in range(1, TILE, 4):
        bed.fill(0, y, TILE, 1, "earth3").fill(0, y + 2, TILE, 1, "earth1")
    return strewn(bed, clump=(8, 9), sprig=(2, 10)).blit(plant("melon"), 1, 0)


def draw() -> Sheet:
    sheet = Sheet(prop_rows=4)
    turf, sand = ground.turf(), flat("sand4")
    sheet.put({
        0: turf,
        1: strewn(turf, stone=(9, 9), faint=(1, 3)),
        2: ground.fairy_ring(),
        3: on(sand, drawing("floors/sand-dog", 2)),
        20: block(ground.path(sand)),
        25: ground.tufts(),
        26: strewn(turf, daisy=[(2, 2), (10, 9)], buttercup=(11, 2), faint=(1, 11)),
        27: on(turf, drawing("floors/stepping-stones")),
        45: strewn(sand, dune=(1, 3), grit=(8, 10)),
        46: strewn(sand, pebble=(10, 3), grit=(1, 9)),
        47: ground.paving("sand", ground.COBBLES, 3),
        65: strewn(sand, shell=(2, 2), starfish=(8, 8)),
        66: ground.long_grass(),
        67: ground.paving("sand", ((1, 1, 8, 6), (7, 9, 8, 6)), 3, joint="sand4"),
        80: _melon_bed(),
        81: on(sand, drawing("floors/net")),
        82: water.pier(end=False),
        83: water.pier(end=True),
        100: on(turf, bush(4, "rose")),
        101: on(turf, fence()),
        **water.flow(105, "mist3"),
        120: block(thicket(turf)),
        125: block(water.beach),
        132: water.afloat(drawing("village/sea-rock")),
    })
    sheet.spread((130, 131), on(ground.paving("sand", ground.COBBLES, 3), drawing("village/well", 1, 2)))
    sheet.animate(16, ground.swaying("big-poppy"))
    sheet.animate(36, ground.butterfly)
    sheet.props({
        (0, 0): grounded(flat(None, 2, 2).blit(plant("palm")), 0.34, 4),
        (2, 0): prop("village/house", 3, 4),
        (5, 0): prop("village/large-house", 4, 4),
        (9, 0): prop("village/stone-house", 3, 4),
        (0, 2): prop("village/shrine"),
        (1, 2): prop("village/rock"),
        (0, 3): prop("village/boat", 2),
        (12, 0): prop("village/obelisk", 1, 4),
    })
    return sheet
