"""Gemsand's backdrop: sky, sea, surf and sand, with palms that stand across them all."""

from collections.abc import Iterable

from ...masks import pixel_centres, shift
from ...picture import Picture
from ..sheet import TILE, flat
from ..sources import strewn
from .bands import below, haze, shade_sides, verge
from .meadow import SHADE
from .scene import ROWS, Scene

SKY = "blue4"
# The column of each palm, and the row at which its trunk leaves its crown.
_PALMS = ((1, 6), (4, 5), (7, 6), (29, 5), (32, 7), (35, 5))


def _cloud() -> Picture:
    outline = "M2 15a6 5 0 0 1 8-6a9 7 0 0 1 15-5a9 6 0 0 1 14 3a6 5 0 0 1 7 8Z"
    return flat(SKY, 3).path(outline, "blue6").path("M0 12q8 2 13-1q9 4 17 0q8 3 18 0v5H0Z", "blue5 in")


def _horizon(columns: int) -> Picture:
    picture = flat(SKY, columns)
    for y, height, colour in ((2, 1, "blue5"), (5, 9, "blue5"), (11, 1, "blue6"), (13, 3, "mist2")):
        picture.fill(0, y, picture.width, height, colour)
    return picture


def _island() -> Picture:
    return _horizon(2).path("M1 13q6-3 9-9q3-4 6 1q3 4 6 2q4-1 9 6Z", "mist4 s4").fill(2, 12, 28, 1, "sand4")


def _sea() -> Picture:
    tile = flat("mist3").fill(0, 0, TILE, 2, "mist2").fill(0, 4, TILE, 1, "mist2").fill(0, 13, TILE, 3, "mist4")
    return tile.fill(0, 10, TILE, 1, "mist4").fill(3, 2, 5, 1, "mist4")


def _surf() -> Picture:
    picture = flat("mist4")
    dry = below(picture, 10, swell=1.8)
    for rise, colour in ((9, "teal4"), (4, "teal5"), (2, "cream5")):
        picture.set(shift(dry, 0, -rise), colour)
    return picture.set(dry, "sand3").set(shift(dry, 0, 3), "sand4")


def _trunk(length: int = TILE) -> Picture:
    x, y = pixel_centres(TILE, TILE)
    half_width = 4 + (y % 8 < 3)
    trunk = flat().paint(abs(x - 8) < half_width, "wood4").fill(10, 0, 2, TILE, "wood3").fill(4, 0, 2, TILE, "wood5")
    trunk.step[7::8] -= 2
    return trunk.erase(y > length).outline()


def paint_sky(scene: Scene, rows: int, clouds: Iterable[tuple[int, int]]) -> None:
    """Sky down to a row, with a cloud at each column and row given."""
    scene.band(flat("blue3"), range(4))
    scene.band(haze("blue3", SKY), 4)
    scene.band(flat(SKY), range(5, rows))
    for column, row in clouds:
        scene.put(_cloud(), column, row)


def paint() -> Scene:
    scene = Scene()
    sand = flat("sand4")
    paint_sky(scene, 8, clouds=((9, 6), (11, 7), (17, 5), (23, 6)))
    scene.band(_horizon(1), 8)
    scene.put(_island(), (14, 24), 8)
    scene.band(_sea(), 9)
    scene.strew(flat().fill(2, 7, 6, 1, "teal6").fill(8, 8, 4, 1, "teal4"), _sea(), 0.35)
    scene.band(_surf(), 10)
    scene.band(sand, range(11, 18))
    for row, reach in enumerate((9, 8, 6, 5, 7, 10, 14), 11):
        shade_sides(scene, "sand3", row, reach)
    scene.band(verge(flat("sand3"), SHADE, 3), 18)
    scene.band(flat(SHADE), range(19, ROWS))
    for column, top in _PALMS:
        scene.put(_sea(), column, 9)
        scene.put(_trunk(), column, range(top, 11))
        scene.put(flat().path("M0 12q8-7 16 0q-8 6-16 0Z", "sand2").blit(_trunk(12)), column, 11)
    scene.strew(strewn(flat(), dune=(2, 4), grit=(9, 11)), sand, 0.25)
    scene.strew(strewn(flat(), shell=(2, 2), starfish=(8, 9)), sand, 0.025)
    return scene
