"""The temple's backdrop: a broken colonnade against the shore's sky, with golden trees beyond."""

from ...picture import Picture
from .. import walls
from ..sheet import TILE, flat
from ..temple import ivy
from . import meadow, shore
from .bands import below, leaves
from .scene import COLUMNS, Scene

_WHOLE_COLUMNS = (2, 6, 9, 12, 25, 28, 31, 35)
_BROKEN_COLUMNS = {15: 7}
_IVY = ((6, 7), (6, 8), (9, 10), (12, 6), (12, 7), (15, 9), (15, 10), (25, 9), (28, 6), (31, 8), (31, 9))
_GATE = (17, 18, 19, 20)


def _shaft() -> Picture:
    """It fills its tile, so that it can stand before anything."""
    tile = flat("sand4")
    for x, width, colour in ((0, 1, "sand2"), (2, 2, "sand5"), (5, 1, "sand3"), (9, 6, "sand3"), (12, 1, "sand2"),
                             (14, 1, "sand2"), (15, 1, "sand1")):
        tile.fill(x, 0, width, TILE, colour)
    return tile


def _frieze() -> Picture:
    tile = flat("sand4").fill(0, 3, TILE, 8, "teal2").fill(0, 13, TILE, 2, "sand2").fill(0, 15, TILE, 1, "sand1")
    return tile.path("M8 3l4 4l-4 4l-4-4Z", "gold4")


def _steps() -> Picture:
    tile = flat("sand3")
    for y in (0, 5, 11):
        tile.fill(0, y, TILE, 2, "sand5").fill(0, y + 4, TILE, 1, "sand2")
    return tile


def paint_garden() -> Scene:
    """The low wall and what lies before and behind it."""
    scene = Scene()
    shore.paint_sky(scene, 10, clouds=((16, 6), (19, 7), (32, 7), (3, 7)))
    scene.band(leaves(2, "moss", (5, 6), 3), 9)
    scene.band(flat("moss5").blit(leaves(0, "moss", (2, 4), 5)), 10)
    wall = walls.ashlar("sand", 3, rows=1).fill(0, 0, TILE, 3, "sand5").fill(0, 3, TILE, 1, "sand2")
    scene.band(wall.set(below(wall, 13, jag=4), meadow.SHADE), 11)
    scene.put(_steps(), _GATE, 11)
    meadow.lay(scene)
    return scene


def paint() -> Scene:
    scene = paint_garden()
    roofed = [*range(_WHOLE_COLUMNS[3] + 2), *range(_WHOLE_COLUMNS[4] - 1, COLUMNS)]
    scene.put(walls.ashlar("sand", 3, rows=1), roofed, range(4))
    scene.put(_frieze(), roofed, 4)
    scene.put(_shaft(), _WHOLE_COLUMNS, range(5, 11))
    scene.put(_shaft().path("M0 0h16v5H0Z", "sand4 s1 h1 cast").fill(0, 8, TILE, 1, "sand2"), _WHOLE_COLUMNS, 5)
    for column, top in _BROKEN_COLUMNS.items():
        scene.put(_shaft(), column, range(top, 11))
        scene.put(flat().path("M0 0H16V11L12 8L9 10L6 3L0 6Z", shore.SKY), column, top)
    for column, row in _IVY:
        scene.put(ivy(_shaft(), [(5, 4), (10, 10)]), column, row)
    return scene
