"""Tileset 7 and the battle backdrops that are built of it, one module for each place.

A backdrop has a pale distance without outlines, quiet ground behind the actors, and a dark frame, much of which is
props. All of them share one sheet, so they are made of pieces that repeat.
"""

import functools
import itertools
import re

from tools.source import Place, SourceError, read_text

from ...atlas import write_text
from ...paths import WORLD
from ...picture import Picture
from ..sheet import Sheet, cut
from ..sources import drawing, prop
from . import bedroom, cloister, crowns, ruin, shore, woods

_PLACES = {"ts0": shore.paint, "ts1": bedroom.paint, "ts3": bedroom.paint_throne, "ts6": woods.paint,
           "ts8": cloister.paint, "ts9": ruin.paint, "ts10": ruin.paint_garden}

# The tiles that this sheet has, as first and last of each run.
_RUNS = ((0, 16), (20, 34), (40, 49), (60, 66), (68, 77), (80, 86), (88, 98), (100, 118), (120, 145), (148, 151),
         (163, 164), (168, 171), (180, 184))
_NUMBERS = [number for first, last in _RUNS for number in range(first, last + 1)]


def draw() -> Sheet:
    sheet = Sheet(prop_rows=8)
    sheet.put(_tiles_and_maps()[0])
    sheet.props({
        (0, 0): crowns.broadleaf(),
        (5, 0): drawing("dream/candle", 1, 2),
        (6, 0): prop("dream/big-mug", 2, 2),
        (0, 3): crowns.palm(),
        (8, 0): prop("sacred/great-machine", 2, 8),
    })
    return sheet


def write_maps() -> None:
    """Keeps the backdrops' maps in the world file in step with the sheet. Their props are left as they are."""
    world = read_text(WORLD)
    for room, numbers in _tiles_and_maps()[1].items():
        runs = " ".join(f"{len(list(run))}|{number}" for number, run in itertools.groupby(numbers))
        world, found = re.subn(rf'(name="{room}"[^>]*>\s*<map tileset="7">)[^<]*', rf"\g<1>{runs}", world)
        if found != 1:
            raise SourceError(Place(WORLD), f"there should be one room {room} of tileset 7")
    write_text(WORLD, world)


@functools.cache
def _tiles_and_maps() -> tuple[dict[int, Picture], dict[str, list[int]]]:
    """Each different tile by its number, and each room's numbers row by row."""
    tiles: dict[bytes, Picture] = {}
    looks: dict[str, list[bytes]] = {}
    for room, paint in _PLACES.items():
        pictures = cut(paint().picture)
        looks[room] = [picture.image().tobytes() for picture in pictures]
        tiles |= zip(looks[room], pictures)
    if len(tiles) > len(_NUMBERS):
        raise ValueError(f"the backdrops need {len(tiles)} different tiles, and the sheet has {len(_NUMBERS)}")
    numbers = dict(zip(tiles, _NUMBERS))
    return dict(zip(_NUMBERS, tiles.values())), {room: [numbers[look] for look in looks[room]] for room in looks}
