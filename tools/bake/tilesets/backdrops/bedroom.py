"""The dream's backdrop: a quilt as wide as a field, under towering books and a bedroom window."""

from ...picture import Picture
from .. import dream, ground
from ..sheet import flat
from ..sources import strewn
from .bands import side_by_side

WALL = "dusk1"


def _books() -> Picture:
    """Three books: their heads, a length that can be repeated, and their feet."""
    picture = flat(WALL, 3, 3)
    for x, top, ramp in ((0, 2, "rose"), (16, 7, "teal"), (32, 0, "plum")):
        picture.path(f"M{x} 48V{top + 2}q7.5-4 15 0V48Z", f"{ramp}2").fill(x + 1, top + 2, 2, 48, f"{ramp}3")
        picture.fill(x + 12, top + 2, 3, 48, f"{ramp}1").fill(x + 15, top + 2, 1, 48, "dusk0")
        for y in (top + 4, top + 7, 39, 42):
            picture.fill(x, y, 15, 1, "gold3")
        picture.path(f"M{x + 7.5} 20l3 4l-3 4l-3-4Z", f"{ramp}3").fill(x, 46, 16, 2, "dusk0")
    return picture


def _window() -> Picture:
    picture = flat(WALL, 2, 2).path("M1 31V14a15 13 0 0 1 30 0v17Z", "wood4 s1 h1")
    picture.path("M4 28V14a12 10 0 0 1 24 0v14Z", "blue2 line").path("M17 7a8 8 0 1 0 7 12a7 7 0 0 1-7-12Z", "gold5 s1")
    return strewn(picture, twinkle=[(22, 10), (5, 23)]).fill(0, 28, 32, 3, "wood5")


def _block(ramp: str, letter: str) -> Picture:
    tile = flat(f"{ramp}0").path("M0 0h15v15H0Z", f"{ramp}3 h1 s1").fill(3, 3, 9, 9, "cream4")
    return tile.path(letter, f"{ramp}2", stroke=1.2)


def pieces() -> dict[str, Picture]:
    plain = dream.patch(4, starred=False)
    return {
        "wallpaper": strewn(flat(WALL, 2), sparkle=(21, 5)),
        "books": _books(),
        "window": _window(),
        "quilt": side_by_side(plain, dream.patch(5, starred=True), ground.shaded(plain)),
        "blocks": side_by_side(_block("red", "M5.5 10.5l2-6l2 6m-3.4-2h3"), _block("teal", "M5.5 4.5h4l-4 6h4")),
    }
