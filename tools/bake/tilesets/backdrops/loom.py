"""The backdrop of the Nexus: the Nightloom itself, from below."""

from ...picture import Picture
from .. import ground, nexus
from ..sheet import TILE, flat
from ..sources import drawing, on, strewn
from .bands import side_by_side


def _gilded(upright: bool) -> Picture:
    tile = flat("gold3")
    for start, width, colour in ((0, 1, "gold1"), (1, 1, "gold4"), (2, 2, "gold5"), (4, 2, "gold4"), (12, 3, "gold2"),
                                 (15, 1, "gold0")):
        tile.fill(*((start, 0, width, TILE) if upright else (0, start, TILE, width)), colour)
    return tile


def pieces() -> dict[str, Picture]:
    night = flat(nexus.NIGHT)
    boss = flat("gold0").path("M1 1h14v14H1Z", "gold4 h1 s2").path("M8 3l5 5l-5 5l-5-5Z", "teal4 s2 line")
    floor = nexus.weave()
    floor.step = floor.step.clip(max=4)
    muted = nexus.cloth()
    muted.step -= 1
    return {
        "night": side_by_side(night, nexus.starry(), strewn(night, sparkle=(3, 2), twinkle=(11, 11))),
        "fleece": on(night, drawing("scenery/map-cloud", 2).recoloured({"blue": "dusk"})),
        "threads": side_by_side(nexus.warp(), nexus.shuttle(), muted),
        "frame": side_by_side(_gilded(upright=True), _gilded(upright=False), boss),
        "woven floor": side_by_side(floor, ground.shaded(floor), nexus.weave("dusk", 2)),
    }
