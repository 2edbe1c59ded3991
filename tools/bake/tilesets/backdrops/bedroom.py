"""The dream's backdrop: a quilt as wide as a field, under towering books and a sleeping moon."""

from ...masks import pixel_centres
from ...picture import Picture
from ..sheet import TILE, flat
from ..sources import strewn
from .scene import COLUMNS, ROWS, Scene

NIGHT = "dusk0"
_FLOOR_ROW = 11
_SPINES = ("wine", "teal", "plum")
# For each column, the row of its book's head: near books by a digit, far ones by a letter from a for row 0.
_SHELF = "1021324354g6hgihjiijjihg6g45342312011"
_SKYLINE = "ededfefgfhgihjijkjkkjkjihigghfgefdede"
# For each row of the quilt, how far the dark reaches in from either side of the moonlight.
_DARK_REACH = (8, 6, 4, 4, 6, 8, 10, 14)


def _book(ramp: str) -> tuple[Picture, Picture]:
    """Its head, and a length that can be repeated."""
    def spine(top: int) -> Picture:
        tile = flat(NIGHT).path(f"M0 16V{top + 2}q7.5-4 15 0V16Z", f"{ramp}2")
        return tile.fill(2, top + 2, 2, 2 * TILE, f"{ramp}3").fill(11, top + 2, 4, 2 * TILE, f"{ramp}1")

    head = spine(2).fill(0, 7, 15, 1, "gold3").fill(0, 10, 15, 2, "gold3").fill(11, 7, 4, 1, "gold2")
    return head.fill(11, 10, 4, 2, "gold2"), spine(-4)


def _far_book() -> tuple[Picture, Picture]:
    """Two slim ones to a tile, in the dark."""
    head = flat(NIGHT).fill(0, 2, 8, TILE, "dusk1").fill(9, 9, 6, TILE, "dusk1")
    length = flat(NIGHT).fill(0, 0, 8, TILE, "dusk1").fill(9, 0, 6, TILE, "dusk1")
    return head.fill(0, 5, 8, 1, "dusk2").fill(9, 12, 6, 1, "dusk2"), length


def _moon() -> Picture:
    picture = flat(NIGHT, 2, 2).draw('<circle cx="16" cy="16" r="16"/>', "dusk1")
    picture.path("M19 2A14 14 0 1 0 29 21Q21 25 16 20L18 17L14 15Q13 7 19 2Z", "gold5 s2 h1")
    return picture.path("M7 13q2 3 5 1M10 21q3 3 6 2", "gold2", stroke=1).fill(6, 17, 3, 2, "rose3")


def _quilt(patch: str) -> Picture:
    """A puffed diamond, twice as wide as deep, among the corners of four dark ones."""
    x, y = pixel_centres(2 * TILE, TILE)
    out = abs(x - TILE) / TILE + abs(y - 8) / 8
    picture = flat("dusk2", 2).set(out < 1, patch)
    picture.step[(abs(out - 0.93) < 0.07) & (y > 8)] -= 1
    picture.step[(abs(out - 0.75) < 0.06) & (x % 4 < 2)] += 1
    return picture


def _fold() -> Picture:
    """The sheet that is turned down over the quilt's far edge."""
    tile = flat("dusk1").path("M0 0H16V8Q8 15 0 8Z", "dusk5").fill(0, 0, TILE, 2, "dusk2").fill(0, 2, TILE, 1, "dusk4")
    return tile.fill(7, 7, 2, 2, "dusk3").fill(0, 14, TILE, 2, "dusk2").fill(0, 4, TILE, 1, "dusk6")


def _block(ramp: str, letter: str) -> Picture:
    tile = flat(f"{ramp}0").path("M0 0h15v15H0Z", f"{ramp}2 h1 s1").fill(3, 3, 9, 9, "cream3")
    return tile.path(letter, f"{ramp}1", stroke=1.2)


def _bedroom(shelf: str) -> Scene:
    scene = Scene()
    scene.band(flat(NIGHT), range(_FLOOR_ROW))
    scene.put(_moon(), 19, 5)
    scene.strew(strewn(flat(), sparkle=(2, 2), twinkle=(11, 11)), flat(NIGHT), 0.13)
    scene.band(_fold(), _FLOOR_ROW)
    scene.band(_quilt("dusk2"), range(_FLOOR_ROW + 1, ROWS))
    for row, reach in enumerate(_DARK_REACH, _FLOOR_ROW + 1):
        for column in range(reach, COLUMNS - reach, 2):
            scene.put(_quilt("dusk3" if (column // 2 + 2 * row) % 3 else "rapport1"), column, row)
    for column, mark in enumerate(shelf):
        top = int(mark) if mark.isdigit() else ord(mark) - ord("a")
        head, length = _book(_SPINES[(2 * column + column // 4) % len(_SPINES)]) if mark.isdigit() else _far_book()
        scene.put(length, column, range(top, _FLOOR_ROW))
        scene.put(head, column, top)
    return scene


def paint_throne() -> Scene:
    """Where the dream ends, far from the shelves."""
    return _bedroom(_SKYLINE)


def paint() -> Scene:
    scene = _bedroom(_SHELF)
    blocks = (_block("red", "M5.5 10.5l2-6l2 6m-3.4-2h3"), _block("teal", "M5.5 4.5h4l-4 6h4"))
    for row in range(17, ROWS):
        for across in range(min(9, row - 13 + row % 2)):
            scene.put(blocks[(across + row) % 2 if across else 0], (across, COLUMNS - 1 - across), row)
    return scene
