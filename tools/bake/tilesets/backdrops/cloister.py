"""The sanctuary's backdrop: tall windows full of rain, over a still pool and blue moss."""

from ...picture import Picture
from .. import ground, walls
from ..sheet import TILE, flat
from ..sources import strewn
from .bands import side_by_side, verge


def _window() -> Picture:
    """Its head, a length that can be repeated, and its sill."""
    picture = flat(None, 2, 3).blit(side_by_side(*[walls.ashlar("dusk", 2, rows=3)] * 2))
    picture.path("M1 46V16Q1 6 16 0Q31 6 31 16v30Z", "dusk4 s1 line").path("M4 42V16Q4 8 16 4Q28 8 28 16v26Z", "rain5")
    for y in (0, 16, 32):
        picture.path(f"M8.5 {y + 2}v5M12.5 {y + 9}v5M20.5 {y + 4}v6M24.5 {y + 11}v4", "rain6 in", stroke=1)
    return picture.fill(15, 4, 2, 38, "dusk3").fill(0, 42, 32, 2, "dusk5")


def _pillar() -> Picture:
    tile = flat("dusk4").fill(0, 0, 1, TILE, "dusk0").fill(1, 0, 3, TILE, "dusk5").fill(11, 0, 4, TILE, "dusk3")
    return tile.fill(15, 0, 1, TILE, "dusk0").fill(7, 0, 1, TILE, "dusk3")


def _pool(lit: bool) -> Picture:
    tile = flat("teal2").fill(0, 0, TILE, 3, "teal1")
    for x, y, length in ((1, 4, 12), (4, 7, 11), (0, 10, 9)) if lit else ((4, 7, 5),):
        tile.fill(x, y, length, 1, "teal4" if lit else "teal3")
    return tile.fill(0, 12, TILE, 1, "dusk6").fill(0, 13, TILE, 2, "dusk4").fill(0, 15, TILE, 1, "dusk1")


def pieces() -> dict[str, Picture]:
    moss = strewn(side_by_side(*[ground.turf()] * 3), faint=(20, 6), bluebell=[(35, 3), (42, 9)])
    return {
        "cloister wall": side_by_side(walls.ashlar("dusk", 2, rows=1), _pillar()),
        "rainy window": _window(),
        "pool": side_by_side(_pool(lit=False), _pool(lit=True)),
        "moss": moss.recoloured({"grass": "rain"}),
        "dark moss": side_by_side(verge(flat("rain4"), "rain2", 5), flat("rain2")),
    }
