"""Tileset 9: the Neglected Temple, yellow stone going back to the grass."""

from ..picture import Picture
from . import ground, walls, water
from .foliage import bush, clump, thicket, tree
from .sheet import TILE, Sheet, cut, flat
from .sources import drawing, on, prop, strewn
from .terrain import ROUND, block

# The game's mirror is nearly the colour of this turf, and would not read as water without a wash.
_DEPTHS = "teal2/55"


def ivy(picture: Picture, points: list[tuple[int, int]]) -> Picture:
    """Adds a small clump of leaves at each point."""
    for seed, point in enumerate(points):
        clump(picture, point, (3.5, 2.6), (2, 4), 3, seed)
    return picture


def _facade() -> Picture:
    """Three tiles of wall: its cornice, its middle and its plinth."""
    face = walls.ashlar("sand", 3, rows=3)
    for y, height, colour in ((0, 1, "sand0"), (1, 3, "sand5"), (4, 5, "teal2"), (9, 2, "sand4"), (11, 2, "sand1"),
                              (40, 1, "sand5"), (41, 6, "sand2"), (47, 1, "sand0")):
        face.fill(0, y, TILE, height, colour)
    return face.path("M4 4l2.5 2.5l-2.5 2.5l-2.5-2.5ZM12 4l2.5 2.5l-2.5 2.5l-2.5-2.5Z", "gold4")


def _pilaster() -> Picture:
    face = _facade().path("M3 8h10v36h-10Z", "sand4 s2 h1 line").path("M6 8h1v36h-1ZM9 8h1v36h-1Z", "dark")
    return face.path("M1 5h14v4l-2 3h-10l-2-3ZM1 42h14v5h-14Z", "sand4 s1 h1 line")


def _roof() -> Picture:
    tile = flat("teal1")
    for y, offset in ((8, 4), (0, 0), (-8, 4)):
        for x in range(-offset, TILE, 8):
            tile.path(f"M{x} {y}h7v6q-3.5 4-7 0Z", "teal2 s1")
    return tile


def _steps() -> Picture:
    tile = flat("flag4")
    for y in (0, 8):
        tile.fill(0, y + 4, TILE, 1, "flag6").fill(0, y + 5, TILE, 2, "flag2").fill(0, y + 7, TILE, 1, "flag1")
    return tile


def _walls() -> dict[int, Picture]:
    cornice, middle, plinth = cut(_facade())
    capital, shaft, base = cut(_pilaster())
    window = middle.copy().path("M4 15V7a4 5 0 0 1 8 0v8Z", "wood0 line").fill(3, 14, 10, 2, "sand5")
    return {130: cornice, 131: ivy(cornice.copy(), [(6, 4), (10, 7), (7, 11)]), 132: capital,
            150: middle, 151: window, 106: shaft,
            170: plinth, 171: ivy(plinth.copy(), [(9, 4), (5, 9), (10, 11)]), 172: base,
            105: _roof(), 107: plinth.copy().path("M0 16V7a8 7 0 0 1 16 0v9Z", "wood0")}


def draw() -> Sheet:
    sheet = Sheet(prop_rows=4)
    turf, flags = ground.turf(), ground.paving("flag")
    sheet.put({
        0: turf,
        1: ground.tufts(),
        2: strewn(turf, faint=(8, 11)).path("M2 4l8-2l3 6l-8 3Z", "teal3 s1 line").path("M7 4l2 2l-2 2l-2-2Z", "gold4"),
        4: flags.copy().path("M3 1l2 4l4 2l-1 4l4 3", "flag2", stroke=1),
        5: strewn(flags, clump=(6, 3), tuft=(1, 11)),
        6: _steps(),
        7: on(flags, drawing("floors/mosaic")),
        8: flat("rose1").path("M8 2l6 6l-6 6l-6-6Z", "rose2").fill(7, 7, 2, 2, "gold3"),
        20: block(ground.path(flags)),
        25: ground.long_grass(),
        26: strewn(turf, buttercup=[(2, 3), (10, 10)], daisy=(11, 2)),
        45: ground.shaded(flags),
        46: strewn(flags, leaf=[(2, 3), (10, 9)]),
        80: ground.paving("sand", ground.SLABS, 3),
        81: on(turf, drawing("floors/stepping-stones").recoloured({"sand": "flag"})),
        100: on(turf, prop("sacred/bell")),
        101: on(turf, bush(6, "gold")),
        **_walls(),
        120: block(thicket(turf), strips=0),
        125: block(lambda depth: water.stained(water.bank(depth), _DEPTHS)),
        133: block(lambda depth: water.stained(water.basin(flags, "flag")(depth), _DEPTHS), ROUND),
    })
    sheet.animate(16, ground.swaying("clock"))
    sheet.animate(36, ground.butterfly)
    sheet.picture = sheet.picture.recoloured({"grass": "moss"})
    house = prop("village/stone-house", 3, 4).recoloured({"blue": "teal"})
    sheet.props({
        (0, 0): tree(11).recoloured({"leaf": "gold"}),
        (2, 0): ivy(house, [(8, 40), (7, 46), (10, 56), (14, 20)]),
        (0, 2): prop("woods/gravestone"),
        (1, 2): prop("village/rock"),
        (0, 3): prop("village/boat", 2).recoloured({"red": "moss"}),
        (5, 0): prop("village/obelisk", 1, 4),
        (6, 2): prop("sacred/broken-obelisk", 1, 2),
        (7, 3): prop("sacred/fragments", 3),
        (6, 0): prop("sacred/column", 1, 2),
        (7, 0): prop("sacred/machine-obelisk", 1, 3),
        (8, 0): prop("cottage/pot").recoloured({"red": "teal"}),
        (8, 1): drawing("sacred/wall-left", 1, 2),
        (9, 1): drawing("sacred/wall", 1, 2),
        (10, 1): drawing("sacred/wall-right", 1, 2),
        (11, 1): prop("cottage/bookshelf", 1, 2),
        (11, 0): drawing("sacred/scattered-books"),
        (12, 0): prop("sacred/statue", 1, 3),
    })
    return sheet
