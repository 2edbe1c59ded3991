"""A backdrop's room, painted as one picture."""

import random
from collections.abc import Iterable

from ...picture import Picture
from ..sheet import TILE, cut, flat

COLUMNS, ROWS = 37, 23


class Scene:
    """Pieces are laid on the grid, over what is there. Every different tile that results takes a place on the sheet."""

    def __init__(self) -> None:
        self.picture = flat(None, COLUMNS, ROWS)
        self._dice = random.Random(7)

    def put(self, piece: Picture, columns: int | Iterable[int], rows: int | Iterable[int]) -> None:
        """Lays a piece with its top-left tile at each of the columns in each of the rows."""
        columns = _listed(columns)
        for row in _listed(rows):
            for column in columns:
                self.picture.blit(piece, column * TILE, row * TILE)

    def band(self, piece: Picture, rows: int | Iterable[int]) -> None:
        """Repeats a piece from side to side."""
        self.put(piece, range(0, COLUMNS, piece.width // TILE), rows)

    def strew(self, piece: Picture, over: Picture, share: float) -> None:
        """Lays a tile on a share of the tiles that look like `over`, but not on the rim, which a big screen repeats."""
        plain = over.image()
        for index, tile in enumerate(cut(self.picture)):
            row, column = divmod(index, COLUMNS)
            within = 0 < column < COLUMNS - 1 and 0 < row < ROWS - 1
            if within and tile.image() == plain and self._dice.random() < share:
                self.put(piece, column, row)


def _listed(places: int | Iterable[int]) -> list[int]:
    return [places] if isinstance(places, int) else list(places)
