"""Grass for the outdoor backdrops: lit in the middle distance, and darkening towards the viewer."""

from ...picture import Picture
from ..sheet import flat
from ..sources import strewn
from .bands import verge

DARK = "grass2"


def pieces() -> dict[str, Picture]:
    return {
        "grass": strewn(flat("grass4", 3), tuft=(18, 3), faint=(23, 11), daisy=(35, 8), buttercup=(43, 3)),
        "sunlit grass": flat("grass4", 2).path("M0 8Q8 3 18 4L31 7Q22 13 9 11Z", "grass5").fill(9, 7, 12, 2, "grass6"),
        "verge": verge(flat("grass4", 2), DARK, 1),
        "dark grass": flat(DARK).path("M3 9v-3M5 9v-4M7 9l1-3M12 14v-3M14 14v-2", "grass1", stroke=1),
    }
