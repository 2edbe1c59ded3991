"""The forest's backdrop: trunks in the mist, a glade of light beyond them, and a near tree at either side."""

import numpy as np

from ...masks import pixel_centres
from ...picture import Picture
from ..foliage import clump
from ..sheet import TILE, flat
from ..sources import on, prop
from . import meadow
from .bands import below, leaves
from .scene import Scene

MIST, LIGHT = "mist5", "sand5"
_BUSH_ROW = 9
_THIN_TRUNKS = (0, 6, 12, 25, 30, 36)
_THICK_TRUNKS = (2, 9, 27, 34)
_SAPLINGS = (16, 19)
_VINES = (7, 11, 13, 24, 29)
_NEAR_TREES = (4, 31)


def _trunk(half_width: float, sway: float, colour: str, lit: str) -> Picture:
    """Two tiles of a trunk that sways to and fro."""
    x, y = pixel_centres(TILE, 2 * TILE)
    across = x - 8 - sway * np.sin(np.pi * y / TILE)
    return flat(None, 1, 2).set(abs(across) < half_width, colour).set(abs(across + half_width - 1) < 1, lit)


def _fork() -> Picture:
    """Where a thick trunk parts into boughs, under its own leaves."""
    crown = flat(None, 3).path("M18.5 16Q15 9 5 3L10 1Q17 6 22 8L23 0H27L28 8Q35 6 38 1L43 3Q35 9 29.5 16Z", "leaf3")
    for seed, x in enumerate((9, 24, 39)):
        clump(crown, (x, -1), (9, 4), (3, 3), 3, seed)
    return crown.recoloured({"leaf": "mist"})


def _paint_dome(scene: Scene, colour: str, first: int, last: int, top: int) -> None:
    """An opening in the leaves, which widens by a tile at either side with every row."""
    ramp, step = colour[:-1], int(colour[-1])
    shoulder = clump(flat(), (15, 15), (13, 13), (step, step), 5, 1).recoloured({"leaf": ramp})
    for wider, row in enumerate(range(top, _BUSH_ROW + 1)):
        left, right = first - wider, last + wider
        scene.put(flat(colour) if wider else leaves(0, ramp, (step, step)), range(left + 1, right), row)
        if row < _BUSH_ROW:
            scene.put(shoulder, left, row)
            scene.put(shoulder.flipped(), right, row)


def _vine() -> Picture:
    vine = flat(None, 1, 2).fill(8, 0, 1, 23, "leaf1")
    for y in range(0, 20, 4):
        vine.fill(9 if y % 8 else 5, y, 3, 2, "leaf3" if y % 8 else "leaf2")
    return vine.path("M5.5 28q0-6 3-6t3 6Z", "rose3 h1").fill(8, 28, 1, 2, "gold5")


def _paint_distance(scene: Scene) -> None:
    scene.band(flat("mist3"), range(5))
    scene.band(flat(MIST), range(5, _BUSH_ROW + 1))
    scene.band(leaves(1, "mist", (4, 4)).blit(leaves(8, "mist", (3, 3), 2)).turned(2), 5)
    _paint_dome(scene, "mist6", 15, 22, 6)
    _paint_dome(scene, LIGHT, 17, 20, 7)
    sapling = _trunk(1.6, 1, MIST, MIST).cropped(0, 0, TILE, TILE)
    scene.put(sapling.copy().path("M9 14L15 5M8 10L2 3", MIST, stroke=1.4), _SAPLINGS, 6)
    scene.put(sapling, _SAPLINGS, (7, 8))
    thin = _trunk(2, 1, "mist4", "mist4")
    scene.put(thin, _THIN_TRUNKS, 6)
    scene.put(thin.cropped(0, 0, TILE, TILE), _THIN_TRUNKS, 8)
    scene.put(_trunk(5.5, 0.8, "mist3", "mist4"), _THICK_TRUNKS, 7)
    for column in _THICK_TRUNKS:
        scene.put(flat("mist3"), range(column - 1, column + 2), 5)
        scene.put(flat(MIST, 3).blit(_fork()), column - 1, 6)
    scene.put(_vine().cropped(0, 0, TILE, TILE), _VINES, (4, 5))
    scene.put(_vine(), _VINES, 6)
    scene.band(leaves(-1, "mist", (3, 4), 3), _BUSH_ROW)
    scene.band(flat("mist3").blit(leaves(1, "mist", (1, 2), 4)), _BUSH_ROW + 1)


def _woods_edge() -> Picture:
    edge = flat("mist1")
    edge.set(below(edge, 3, swell=1, jag=3), "grass2")
    return edge.set(below(edge, 9, swell=2, jag=3, seed=1), meadow.SHADE)


def _path_end() -> Picture:
    return flat(None, 2).path("M3 3h6Q22 6 32 16H0Q12 9 3 3Z", "sand2").path("M9 7Q20 9 29 16H3Q13 11 9 7Z", "sand3")


def _bark() -> Picture:
    bark = flat("wood2", 2).fill(0, 0, 1, TILE, "wood0").fill(1, 0, 3, TILE, "wood3").fill(22, 0, 9, TILE, "wood1")
    bark.path("M8 0q-2 8 0 16M14 0q2 8 0 16M19 0q-2 8 0 16", "wood1", stroke=1.3)
    bark.path("M10 0q-2 8 0 16M2 0q1 8 0 16", "wood3", stroke=1)
    return bark.fill(31, 0, 1, TILE, "wood0").path("M26 0q2 8 0 16", "wood0", stroke=1)


def _hollow() -> Picture:
    hole = flat().path("M9 1q6 1 6 8t-6 6q-6 1-6-6t6-8Z", "wood3 s2").path("M9 3q4 1 4 6t-4 4q-4 1-4-4t4-6Z", "wood0")
    return hole.fill(6, 8, 2, 2, "gold4").fill(10, 8, 2, 2, "gold4")


def _roots() -> Picture:
    picture = flat(meadow.SHADE, 4).path("M1 11q31-14 62 0q-31 9-62 0Z", "grass2")
    spread = "M17-2H47Q48 7 60 11Q48 13 42 8Q41 13 36 15Q31 12 29 9Q24 14 16 14L20 8Q13 12 4 11Q16 7 17-2Z"
    roots = flat(None, 4).path(spread, "wood2 s4 h2")
    roots.path("M24 0q0 5-3 8M30 0l-1 8M41 0l1 7", "wood1", stroke=1.3)
    return clump(picture.blit(roots.outline()), (22, 8), (5, 2.5), (2, 4), 3, 2)


def paint() -> Scene:
    scene = Scene()
    _paint_distance(scene)
    scene.band(_woods_edge(), 11)
    meadow.lay(scene)
    scene.put(_path_end(), meadow.PATH_COLUMN, 11)
    scene.put(_bark(), _NEAR_TREES, range(13))
    scene.put(_roots(), [column - 1 for column in _NEAR_TREES], 13)
    scene.put(_hollow(), _NEAR_TREES[0], 9)
    scene.put(on(flat(meadow.SHADE), prop("woods/toadstool")), (8, 29), 12)
    return scene
