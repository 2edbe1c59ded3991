"""Mairnl's backdrop: pale downs and shuttered houses under a white sky."""

from ...picture import Picture
from ..sheet import flat
from ..sources import strewn
from .bands import shrubs, side_by_side

SKY = "blue5"


def _house() -> Picture:
    picture = flat(SKY, 2, 2).fill(0, 16, 32, 16, "sage5").path("M4 14h24v18H4Z", "cream5 s3")
    picture.path("M7 3h18l6 14H1ZM20 0h3v4h-3Z", "dusk6 s2 cast").path("M5 8.5h22M3 12.5h26", "dusk5 in", stroke=1)
    return picture.path("M9 32v-7a2.5 3 0 0 1 5 0v7Z", "blue4").fill(18, 22, 4, 4, "gold5")


def pieces() -> dict[str, Picture]:
    return {
        "white sky": flat(SKY),
        "downs": side_by_side(flat(SKY, 3).path("M0 16Q10 14 18 6q7-5 14 1q8 8 16 9Z", "sage5"), flat("sage5")),
        "far house": _house(),
        "hedge": shrubs(flat("sage5"), 1, "sage", (1, 3), 2),
        "pale grass": strewn(flat("grass4", 2), aster=(19, 3), tuft=(25, 10)).recoloured({"grass": "sage"}),
    }
