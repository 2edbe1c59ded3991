"""Tileset 1: the dungeon of a boy's dream. Its floor is his quilt, and its walls are his books and building blocks."""

from ..picture import Picture
from . import ground, walls
from .sheet import TILE, Sheet, cut, flat
from .sources import drawing, on, prop, stamp
from .terrain import SQUARE, block

DARK = "plum0"


def _patch(step: int, starred: bool) -> Picture:
    """A square of the quilt, stitched along two sides."""
    tile = flat(f"dusk{step}").fill(0, 15, TILE, 1, "dusk3").fill(15, 0, 1, TILE, "dusk3")
    for along in range(1, 14, 4):
        tile.fill(along, 1, 2, 1, f"dusk{step + 1}").fill(1, along, 1, 2, f"dusk{step + 1}")
    return tile.shade(stamp("sparkle"), 6, 6, 1) if starred else tile


def _spine(picture: Picture, x: int, top: int, width: int, ramp: str) -> None:
    """Adds a book that stands on the picture's lower edge."""
    height = picture.height - top
    picture.fill(x, top, width, height, f"{ramp}2").fill(x, top, 1, height, f"{ramp}3")
    picture.fill(x + width - 1, top, 1, height, f"{ramp}0")
    for y in (top + height // 8, picture.height - height // 6):
        picture.fill(x, y, width - 1, 1, "gold4")
    picture.fill(x + 1, top + height // 3, width - 3, height // 4, f"{ramp}4")


def _toy_blocks() -> Picture:
    tile = flat()
    for ramp, x, y in (("red", 0, 0), ("gold", 8, 0), ("teal", 0, 8), ("blue", 8, 8)):
        tile.fill(x, y, 8, 8, f"{ramp}2").fill(x, y, 7, 7, f"{ramp}3").fill(x + 2, y + 2, 3, 3, f"{ramp}4")
    return tile


def _shelf() -> Picture:
    face = flat(DARK, 1, 2)
    for x, top, width, ramp in ((0, 2, 6, "rose"), (6, 5, 5, "teal"), (11, 1, 5, "plum")):
        _spine(face, x, top, width, ramp)
    return walls.under_eaves(face)


def _candle(index: int) -> Picture:
    tile = cut(_shelf())[0].fill(5, 8, 6, 8, DARK).fill(6, 8, 4, 6, "cream5").fill(6, 10, 4, 2, "rose3")
    return walls.flame(tile.fill(4, 14, 8, 2, "gold3"), 8, 8, index)


def _eyes(index: int) -> Picture:
    tile = cut(_shelf())[1].path("M2 16V9a6 6 0 0 1 12 0v7Z", "ink0")
    for x in (4, 9):
        if index < 3:
            tile.fill(x, 8, 3, 3, "gold5").fill(x + index, 9, 1, 2, "ink0")
        else:
            tile.fill(x, 10, 3, 1, "gold3")
    return tile


def _scarf() -> Picture:
    tile = flat("plum3").fill(0, 6, TILE, 4, "rose2")
    for y in range(0, TILE, 4):
        for x in range(0, TILE, 4):
            tile.path(f"M{x + 0.5} {y + 0.5}l1 1.5l1-1.5", "light", stroke=0.9)
    return tile


def draw() -> Sheet:
    sheet = Sheet(prop_rows=1)
    floor = _patch(4, starred=False)
    sheet.put({
        0: floor,
        1: _patch(5, starred=True),
        2: ground.shaded(floor),
        20: _scarf(),
        21: on(floor, drawing("floors/sock")),
        40: on(floor, drawing("floors/crayon-map", 2)),
        100: block(walls.coping(_toy_blocks(), DARK, 8), SQUARE, strips=1),
        105: _shelf(),
        107: on(floor, prop("dream/crayon", 1, 3)),
    })
    sheet.animate(116, _candle)
    sheet.animate(136, _eyes)
    sheet.props({(0, 0): prop("dream/bones"), (1, 0): prop("dream/mug")})
    return sheet
