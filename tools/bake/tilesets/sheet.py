"""A tileset's sheet: tiles by number, twenty to a row, and props from the tenth row down."""

from collections.abc import Callable, Iterable, Mapping

import numpy as np

from ..picture import Picture

TILE = 16
COLUMNS = 20
PROP_ROW = 10
FRAMES = 4


class Sheet:
    """A sheet being filled. Two pictures in one place are an error."""

    def __init__(self, prop_rows: int) -> None:
        self.picture = Picture(COLUMNS * TILE, (PROP_ROW + prop_rows) * TILE)

    def put(self, tiles: Mapping[int, Picture]) -> None:
        """Places pictures by tile number. A larger one runs on over the tiles to the right and below."""
        for number, picture in tiles.items():
            self._place(picture, number % COLUMNS, number // COLUMNS)

    def spread(self, numbers: Iterable[int], picture: Picture) -> None:
        """Cuts a picture into tiles, row by row, for numbers that need not lie together."""
        self.put(dict(zip(numbers, cut(picture), strict=True)))

    def animate(self, first: int, frame: Callable[[int], Picture]) -> None:
        """Places the frames of an animated tile in a row."""
        self.put({first + index: frame(index) for index in range(FRAMES)})

    def props(self, pictures: Mapping[tuple[int, int], Picture]) -> None:
        """Places props by their column and row, the row counted from the first row of props."""
        for (column, row), picture in pictures.items():
            self._place(picture, column, PROP_ROW + row)

    def _place(self, picture: Picture, column: int, row: int) -> None:
        x, y = column * TILE, row * TILE
        if (self.picture.cropped(x, y, picture.width, picture.height).mask & picture.mask).any():
            raise ValueError(f"two pictures overlap at column {column}, row {row}")
        self.picture.blit(picture, x, y)


def flat(colour: str | None = None, columns: int = 1, rows: int = 1) -> Picture:
    """Some tiles of one colour, or of none."""
    return Picture(columns * TILE, rows * TILE, colour)


def repeated(picture: Picture, columns: int, rows: int) -> Picture:
    """So many copies across and down."""
    return picture.transformed(lambda array: np.tile(array, (rows, columns)))


def cut(picture: Picture) -> list[Picture]:
    """A picture's tiles, row by row."""
    return [picture.cropped(x, y, TILE, TILE)
            for y in range(0, picture.height, TILE) for x in range(0, picture.width, TILE)]
