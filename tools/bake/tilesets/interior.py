"""Tileset 4: the rooms of Gemsand's houses."""

from ..picture import Picture
from . import ground, walls
from .sheet import TILE, Sheet, cut, flat
from .sources import drawing, ellipse, furniture, on, prop
from .terrain import SQUARE, block

DARK = "ink0"

# Each drawing's column and row on the sheet, and its width and height, in tiles.
_STANDING = {
    "drawers": (0, 0, 1, 2), "pot": (3, 0, 1, 1), "cauldron": (3, 1, 1, 1), "stool": (4, 0, 1, 1),
    "table": (5, 0, 2, 2), "bookshelf": (7, 0, 1, 2), "anvil": (6, 2, 1, 1), "workbench": (11, 0, 3, 2),
    "forge": (14, 0, 1, 2), "crate": (0, 2, 1, 1), "crates": (0, 3, 1, 2), "sack": (1, 3, 1, 1),
    "fruit-pot": (2, 3, 1, 1), "gadget-desk": (18, 0, 2, 2), "robot-pup": (7, 2, 1, 1), "gadget": (8, 2, 1, 1),
    "book-desk": (3, 3, 2, 2), "sarcophagus": (9, 2, 1, 3), "bed": (1, 0, 1, 3),
}
_SHADOWLESS = {"quilt": (2, 1, 1, 2), "window": (4, 1, 1, 1), "painting": (4, 2, 1, 1), "mask": (5, 2, 1, 1)}


def _plaster() -> Picture:
    face = flat("cream4", 1, 2).fill(0, 21, TILE, 11, "teal2").fill(0, 20, TILE, 2, "wood4")
    face.fill(0, 22, TILE, 1, "teal1")
    for x in range(3, TILE, 4):
        face.fill(x, 22, 1, 7, "teal1")
    return walls.under_eaves(face.fill(0, 29, TILE, 3, "wood3"))


def _beamed() -> Picture:
    return _plaster().path("M1 0h14l-4 5v26h-6v-26Z", "wood3 s1 h1 line")


def _stone() -> Picture:
    return walls.under_eaves(walls.ashlar("flag", 3))


def _netted() -> Picture:
    face = _plaster().path("M1 4l11 11M1 10l7 7M6 3l9 9M15 4l-11 11M15 10l-7 7M10 3l-9 9", "sand1", stroke=0.9)
    return face.path("M3 13h3v3h-3Z", "teal4 h1").path("M10 14h3v3h-3Z", "red3 h1")


def _rug() -> Picture:
    tile = flat("red2").path("M8 0l8 8l-8 8l-8-8Z", "red3").path("M8 4l4 4l-4 4l-4-4Z", "red2")
    return tile.fill(7, 7, 2, 2, "gold4").fill(0, 0, 1, 1, "gold4")


def _lamp(index: int) -> Picture:
    tile = cut(_plaster())[0]
    tile.set(ellipse(tile, 8, 8, 6 + index % 2, 6 + index % 2), "gold5")
    return walls.flame(tile.path("M4 11h8l-3 3v2h-2v-2Z", "wood2 h1"), 8, 11, index).fill(7, 9, 2, 2, "red3")


def _hearth(index: int) -> Picture:
    tile = cut(_stone())[1].path("M1 16V7a7 6 0 0 1 14 0v9Z", "red1 line").path("M3 16V8a5 5 0 0 1 10 0v8Z", "wood0")
    for phase, x in enumerate((6, 10, 8)):
        walls.flame(tile, x, 14, (index + phase) % 4)
    return tile.fill(3, 14, 10, 2, "wood2").fill(6, 14, 3, 1, "red3")


def draw() -> Sheet:
    sheet = Sheet(prop_rows=5)
    boards, flags = ground.planks(), ground.paving("flag")
    sheet.put({
        0: boards,
        1: flags,
        2: _rug(),
        3: ground.shaded(boards),
        4: on(boards, drawing("floors/doormat")),
        5: ground.shaded(flags),
        6: on(boards, drawing("floors/trapdoor")),
        100: flat(DARK),
        105: on(boards, prop("cottage/cloth-basket")),
        106: on(boards, prop("cottage/barrel")),
        120: block(walls.coping(flat("wood3"), DARK, 7), SQUARE),
        145: _plaster(), 146: _beamed(), 147: _stone(), 148: _netted(),
    })
    sheet.animate(101, _lamp)
    sheet.animate(107, _hearth)
    sheet.props(furniture(prop, "cottage", _STANDING))
    sheet.props(furniture(drawing, "cottage", _SHADOWLESS))
    return sheet
