"""The ground of the forest and the temple: grass that is shaded at either side, and a path that winds away."""

import numpy as np

from ...masks import pixel_centres
from ...picture import Picture
from ..sheet import TILE, flat
from ..sources import strewn
from .bands import shade_sides
from .scene import Scene

LIT, SHADE = "grass4", "grass3"
FIRST_ROW = 12
PATH_COLUMN = 18

# For each row from the first: the columns at which the path's two edges enter it, and how each goes on. An edge
# slants two columns to the left or the right, or bends and comes back.
_PATH = ((18, ")", 20, ")"), (18, "/", 20, "/"), (16, "/", 18, "("), (14, "(", 18, "\\"), (14, "\\", 20, "\\"),
         (16, "\\", 22, "\\"), (18, ")", 24, ")"), (18, "/", 24, "/"), (16, "/", 22, "("), (14, "(", 22, "\\"),
         (14, "(", 24, ")"))
_MIRRORED = {"/": "\\", "\\": "/", "(": ")", ")": "("}
# For each row from the first, how far the shade reaches in from either side.
_SHADE_REACH = (10, 8, 7, 6, 7, 8, 9, 10, 11, 11, 11)
# How far the grass hangs over the path's edge, pixel row by pixel row.
_TUFTS = np.array([1, 2, 4, 1, 0, 1, 3, 5, 2, 0, 1, 1, 4, 2, 0, 1])[:, None]


def _edge(course: str) -> tuple[Picture, int]:
    """The tiles of a left-hand edge, and how many of them lie left of where it enters its row."""
    x, y = pixel_centres(TILE * (1 if course in "()" else 2), TILE)
    bend = 6 * np.sin(np.pi * y / TILE)
    edge = {"/": 2 * (TILE - y), "\\": 2 * y, "(": TILE - 1.6 * bend, ")": bend}[course]
    depth = x - edge - _TUFTS + 2
    tiles = Picture(x.shape[1], TILE).set(depth > -3, "grass5").set(depth > -1, "grass3")
    return tiles.set(depth > 0, "sand2").set(depth > 2.5, "sand3"), {"/": 2, "(": 1}.get(course, 0)


def _lay_path(scene: Scene, row: int, left: int, left_course: str, right: int, right_course: str) -> None:
    near, before = _edge(left_course)
    far, after = _edge(_MIRRORED[right_course])
    first, last = left - before + near.width // TILE, right + after - far.width // TILE
    scene.put(near, left - before, row)
    scene.put(flat("sand3"), range(first, last), row)
    scene.put(far.flipped(), last, row)


def lay(scene: Scene) -> None:
    """Paints the ground, from FIRST_ROW to the foot of the scene."""
    scene.band(flat(LIT), range(FIRST_ROW, FIRST_ROW + len(_PATH)))
    for row, (reach, edges) in enumerate(zip(_SHADE_REACH, _PATH), FIRST_ROW):
        shade_sides(scene, SHADE, row, reach)
        _lay_path(scene, row, *edges)
    scene.strew(strewn(flat(), tuft=(2, 3), faint=(7, 11)), flat(LIT), 0.25)
    scene.strew(strewn(flat(), daisy=[(2, 8), (10, 2)], buttercup=(11, 10)), flat(LIT), 0.07)
    scene.strew(strewn(flat(), clump=(4, 5), sprig=(12, 12)), flat(SHADE), 0.3)
    dapple = flat().path("M0 5q6-3 13 0q-6 2.5-13 0ZM6 12.5q5-2 10 0q-5 2-10 0Z", "sand4")
    scene.strew(dapple, flat("sand3"), 0.6)
