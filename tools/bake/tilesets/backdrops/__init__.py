"""Tileset 7: the pieces of the battle backdrops, one module for each place.

A backdrop is a room, so it is built of bands that repeat sideways: a pale distance without outlines, quiet ground
behind the actors, and a dark frame, much of which is props.
"""

from ...picture import Picture
from ..sheet import Sheet, cut
from ..sources import drawing, prop
from . import bedroom, cloister, crowns, hamlet, loom, meadow, ruin, shore, woods

# The tiles that this sheet has, as first and last of each run.
_RUNS = ((0, 16), (20, 34), (40, 49), (60, 66), (68, 77), (80, 86), (88, 98), (100, 118), (120, 145), (148, 151),
         (163, 164), (168, 171), (180, 184))

NUMBERS = [number for first, last in _RUNS for number in range(first, last + 1)]


def pieces() -> dict[str, Picture]:
    """Every piece by name, in the order in which they take the sheet's numbers. The world's rooms rely on it."""
    return {name: piece for place in (meadow, woods, shore, bedroom, loom, cloister, ruin, hamlet)
            for name, piece in place.pieces().items()}


def draw() -> Sheet:
    sheet = Sheet(prop_rows=8)
    sheet.put(dict(zip(NUMBERS, [tile for piece in pieces().values() for tile in cut(piece)], strict=True)))
    sheet.props({
        (0, 0): crowns.broadleaf(),
        (5, 0): drawing("dream/candle", 1, 2),
        (6, 0): prop("dream/big-mug", 2, 2),
        (0, 3): crowns.palm(),
        (8, 0): prop("sacred/great-machine", 2, 8),
    })
    return sheet
