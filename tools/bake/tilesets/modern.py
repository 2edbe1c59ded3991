"""Tileset 2: a carpet, and the furniture of a modern house."""

from .sheet import TILE, Sheet, flat
from .sources import drawing, furniture

# Each drawing's column and row on the sheet, and its width and height, in tiles.
_FURNITURE = {
    "fridge": (0, 0, 1, 2), "dresser": (1, 0, 1, 2), "oven": (2, 0, 1, 2), "cupboards": (3, 0, 1, 2),
    "sink": (4, 0, 1, 2), "photo": (5, 0, 1, 1), "painting": (5, 1, 1, 1), "toilet": (9, 0, 1, 2),
    "console": (10, 0, 2, 2), "joypad": (12, 0, 1, 1), "clock": (14, 0, 1, 1), "bear": (12, 1, 1, 1),
    "rabbit": (13, 1, 1, 1), "cat": (14, 1, 1, 1), "dog": (15, 1, 1, 1), "bed": (0, 2, 1, 3), "sheets": (1, 3, 1, 2),
    "blue-sheets": (2, 3, 1, 2), "double-bed": (3, 2, 2, 3), "double-sheets": (5, 3, 2, 2), "stool": (7, 2, 1, 1),
    "table": (7, 3, 2, 2), "sofa": (9, 2, 1, 3), "television": (10, 2, 1, 3), "shower-screen": (11, 2, 1, 2),
    "towel-chest": (12, 2, 1, 2), "basin": (13, 2, 1, 3),
}


def draw() -> Sheet:
    sheet = Sheet(prop_rows=5)
    carpet = flat("flag5")
    for y in range(0, TILE, 4):
        for x in range(y % 8 // 2, TILE, 4):
            carpet.set((y, x), "flag4")
    sheet.put({0: carpet})
    sheet.props(furniture(drawing, "modern", _FURNITURE))
    return sheet
