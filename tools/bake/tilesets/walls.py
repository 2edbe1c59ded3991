"""Walls of rooms: their tops, which are a terrain, and their faces, which are two tiles high."""

from collections.abc import Callable

from ..picture import Picture
from .sheet import TILE, flat, repeated
from .terrain import Depth, surroundings


def coping(top: Picture, dark: str, width: int) -> Callable[[Depth], Picture]:
    """The top of a wall, `width` pixels of it, and beyond that the dark outside the room."""
    def paint(depth: Depth) -> Picture:
        canvas = surroundings(top)
        canvas.step[depth < 2] += 1
        canvas.step[depth > width - 1] -= 1
        canvas.step[depth < 1] = 0
        return canvas.set(depth > width, dark)

    return paint


def ashlar(ramp: str, step: int, rows: int = 2) -> Picture:
    """Courses of dressed stone."""
    tile = flat(f"{ramp}{step}")
    for y, joint in ((0, 3), (8, 11)):
        tile.fill(0, y + 7, TILE, 1, f"{ramp}{step - 1}").fill(joint, y, 1, 8, f"{ramp}{step - 1}")
        tile.fill(joint + 1, y, 4, 1, f"{ramp}{step + 1}").fill(joint + 1, y, 1, 3, f"{ramp}{step + 1}")
    return repeated(tile, 1, rows)


def under_eaves(face: Picture) -> Picture:
    """A face with the shadow of the wall's top, and a dark line at the floor."""
    face = face.copy()
    face.step[:3] -= 1
    face.step[-1] = 0
    return face


def flame(picture: Picture, x: int, y: int, index: int) -> Picture:
    """Adds a frame of a small flame that stands on x, y."""
    lean, height = ((0, 7), (1, 6), (0, 8), (-1, 6))[index]
    picture.path(f"M{x + lean} {y - height}Q{x + 4} {y - 1} {x} {y}Q{x - 4} {y - 1} {x + lean} {y - height}Z", "gold4")
    return picture.fill(x - 1, y - 3, 2, 3 - index % 2, "gold6")
