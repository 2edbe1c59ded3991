"""The forest's backdrop: trunks in the mist, a glade of light beyond them, and a near tree at either side."""

from ...picture import Picture
from ..foliage import clump
from ..sheet import TILE, cut, flat
from ..sources import on, prop
from .bands import below, shrubs, side_by_side


def _distance() -> Picture:
    """Columns that repeat upwards: mist, three trunks in it (the last two tiles wide), and the glade in four."""
    picture = flat("mist5", 9).fill(21, 0, 5, TILE, "mist4").fill(35, 0, 10, TILE, "mist3")
    picture.fill(35, 0, 2, TILE, "mist4")
    picture.fill(54, 0, 20, TILE, "mist2").fill(54, 0, 2, TILE, "mist3").fill(68, 0, 6, TILE, "mist1")
    picture.fill(61, 3, 1, 9, "mist1").fill(87, 0, 50, TILE, "mist6").fill(96, 0, 32, TILE, "sand5")
    return picture.fill(85, 0, 4, TILE, "mist4").fill(117, 0, 5, TILE, "mist6").fill(135, 0, 4, TILE, "mist4")


def _bough(seed: int) -> Picture:
    """Leaves in the mist, on a branch that comes in from the left."""
    leaves = clump(flat().path("M0 15L8 7", "leaf3", stroke=2.5), (8, 6), (6, 4), (3, 4), 3, seed)
    return flat("mist5").blit(leaves.recoloured({"leaf": "mist"}))


def _bark() -> Picture:
    bark = flat("wood2", 2).fill(0, 0, 1, TILE, "wood0").fill(1, 0, 3, TILE, "wood3").fill(22, 0, 9, TILE, "wood1")
    bark.path("M8 0q-2 8 0 16M14 0q2 8 0 16M19 3v9", "wood1", stroke=1.3)
    bark.path("M11 4v8M5 0v4M5 13v3", "wood3", stroke=1)
    return bark.fill(31, 0, 1, TILE, "wood0").fill(26, 5, 1, 8, "wood0")


def _hollow() -> Picture:
    bark = _bark().path("M14 1q7 1 7 8t-7 6q-7 1-7-6t7-8Z", "wood3 s2 line")
    bark.path("M14 3q5 1 5 6t-5 4q-5 1-5-4t5-6Z", "wood0")
    return bark.fill(11, 8, 2, 2, "gold4").fill(15, 8, 2, 2, "gold4")


def _roots() -> Picture:
    picture = flat("grass4", 4).path("M1 11q31-14 62 0q-31 9-62 0Z", "grass2")
    spread = "M17-2H47Q48 7 60 11Q48 13 42 8Q41 13 36 15Q31 12 29 9Q24 14 16 14L20 8Q13 12 4 11Q16 7 17-2Z"
    roots = flat(None, 4).path(spread, "wood2 s4 h2")
    roots.path("M24 0q0 5-3 8M30 0l-1 8M41 0l1 7", "wood1", stroke=1.3)
    return clump(picture.blit(roots.outline()), (22, 8), (5, 2.5), (2, 4), 3, 2)


def pieces() -> dict[str, Picture]:
    distance = _distance()
    edge = flat("mist0", 2)
    edge.set(below(edge, 3, swell=1, jag=3), "grass2").set(below(edge, 8, swell=2, jag=3, seed=1), "grass3")
    return {
        "mist": distance,
        "far bushes": side_by_side(*(shrubs(tile, 1 + seed * 3 % 7, "mist", (3, 4), seed)
                                     for seed, tile in enumerate(cut(distance)))),
        "undergrowth": side_by_side(*(shrubs(flat("mist3"), 1 + 4 * seed, "mist", (0, 2), seed) for seed in range(2))),
        "wood's edge": edge.set(below(edge, 13, swell=-2, jag=2, seed=2), "grass4"),
        "bark": _bark(),
        "hollow": _hollow(),
        "roots": _roots(),
        "toadstool": on(flat("grass4"), prop("woods/toadstool")),
        "boughs": side_by_side(_bough(1), _bough(2).flipped()),
    }
