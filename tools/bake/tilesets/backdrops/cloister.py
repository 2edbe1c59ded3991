"""The sanctuary's backdrop: tall windows full of rain, over a still pool, and their light on the blue moss."""

from ...masks import pixel_centres
from ...picture import Picture
from .. import walls
from ..sheet import TILE, flat, repeated
from ..sources import strewn
from .bands import below
from .scene import COLUMNS, ROWS, Scene

MOSS = "rain3"
_BAY = 6
_WINDOWS = range(0, COLUMNS, _BAY)


def _wall() -> Picture:
    return walls.ashlar("dusk", 1, rows=1)


def _window() -> tuple[Picture, Picture]:
    """Its head, and a length that can be repeated."""
    picture = repeated(_wall(), 2, 2).path("M1 34V16Q1 6 16 0Q31 6 31 16v18Z", "dusk3 s1")
    picture.path("M4 34V16Q4 8 16 4Q28 8 28 16v18Z", "rain6")
    picture.path("M4 16L16 32L28 16L16 0ZM4 32L28 0M28 32L4 0", "rain5 in", stroke=1)
    picture.path("M8.5 18v4M12.5 26v4M21.5 19v4M24.5 27v3", "teal6 in", stroke=1)
    return picture.cropped(0, 0, 2 * TILE, TILE), picture.cropped(0, TILE, 2 * TILE, TILE)


def _pillar() -> Picture:
    tile = flat("dusk3").fill(0, 0, 1, TILE, "dusk0").fill(2, 0, 3, TILE, "dusk4").fill(11, 0, 4, TILE, "dusk2")
    return tile.fill(15, 0, 1, TILE, "dusk0").fill(7, 0, 1, TILE, "dusk2")


def _strands(length: int) -> Picture:
    """Willow that hangs down the wall, with a light at the end of each strand that ends here."""
    tile = _wall()
    for x, shorter in ((4, 6), (11, 0)):
        for y in range(0, length - shorter, 4):
            tile.fill(x, y, 1, 4, "teal2").fill(x + (1 if y % 8 else -2), y, 2, 3, "teal3")
        tile.fill(x, length - shorter + 1, 2, 2, "gold5")
    return tile


def _pool(lit: bool) -> Picture:
    tile = flat("teal1").fill(0, 0, TILE, 2, "dusk3").fill(0, 2, TILE, 2, "teal0")
    for x, y, length in ((0, 4, 16), (2, 6, 13), (0, 8, 9), (6, 10, 8)) if lit else ((4, 7, 6),):
        tile.fill(x, y, length, 1, "rain6" if lit else "teal2")
    return tile.fill(0, 12, TILE, 1, "dusk5").fill(0, 13, TILE, 2, "dusk3").fill(0, 15, TILE, 1, "rain1")


def _light() -> Picture:
    """A row of a window's light, which slants one tile to the right."""
    x, y = pixel_centres(3 * TILE, TILE)
    across = x - y + (y % 4 < 2) * 2 - 1
    return flat(MOSS, 3).set((across > 0) & (across < 2 * TILE), "rain4")


def paint() -> Scene:
    scene = Scene()
    scene.band(_wall(), range(10))
    scene.band(_pool(lit=False), 10)
    scene.band(flat(MOSS), range(11, 18))
    scene.band(flat(MOSS).set(below(flat(), 3, swell=2, jag=4), "rain2"), 18)
    scene.band(flat("rain2"), range(19, ROWS))
    head, length = _window()
    scene.put(head, _WINDOWS, 5)
    scene.put(length, _WINDOWS, range(6, 10))
    for index, column in enumerate(_WINDOWS):
        scene.put(_pool(lit=True), (column, column + 1), 10)
        scene.put(_pillar(), (column + 3, column + 4), range(10))
        scene.put(_pillar().path("M0 9h16v7H0Z", "dusk3 h1 s2 line"), (column + 3, column + 4), 9)
        hanging, end = column + (2, 5)[index % 2], 6 + index % 3
        scene.put(_strands(2 * TILE), hanging, range(end))
        scene.put(_strands(12), hanging, end)
        for down in range(7):
            scene.put(_light(), column + down, 11 + down)
    scene.strew(strewn(flat(), faint=(1, 9), bluebell=[(3, 2), (11, 8)]).recoloured({"grass": "rain"}), flat(MOSS), 0.1)
    return scene
