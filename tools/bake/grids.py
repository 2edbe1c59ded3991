"""Pictures typed as grids of characters, side by side, and coloured through a legend. See docs/art.md.

    @ o=wood1 x=wood4
    = peg  plank
    .o.    ooooo
    oxo    oxxxo
    .o.
"""

from collections.abc import Mapping
from dataclasses import dataclass, field
from pathlib import Path

from tools.source import Place, SourceError, located, read_lines

from .palette import Colour, colour
from .picture import Picture

BLANK = "."

# A character's colour; None draws nothing.
Legend = Mapping[str, Colour | None]


def parse_legend(text: str) -> Legend:
    """Reads `a=teal3 b=ink0/50 c=.`, where the last leaves `c` undrawn."""
    legend = {}
    for entry in text.split():
        if entry[1:2] != "=":
            raise ValueError(f"'{entry}' is not of the form a=teal3")
        legend[entry[0]] = None if entry[2:] == BLANK else colour(entry[2:])
    return legend


@dataclass
class Grid:
    """One typed picture, with the line that names it and the legend that was in force."""

    place: Place
    legend: Legend
    rows: list[tuple[Place, str]] = field(default_factory=list)

    def picture(self, recolour: str = "") -> Picture:
        """`recolour` is a legend that overrides the file's."""
        legend = {BLANK: None, **self.legend, **parse_legend(recolour)}
        picture = Picture(max(len(row) for _, row in self.rows), len(self.rows))
        for y, (place, row) in enumerate(self.rows):
            for x, character in enumerate(row):
                if character not in legend:
                    raise SourceError(place, f"'{character}' is not in the legend")
                if legend[character]:
                    picture.set((y, x), legend[character])
        return picture


def read_grids(path: Path) -> dict[str, Grid]:
    """A file's grids by name, not yet coloured. The n-th word of a row belongs to the n-th name above it."""
    grids: dict[str, Grid] = {}
    legend: Legend = {}
    block: list[Grid] = []
    for place, line in read_lines(path):
        mark, *words = line.split()
        if mark in ("@", "@+"):
            with located(place):
                legend = {**(legend if mark == "@+" else {}), **parse_legend(" ".join(words))}
        elif mark == "=":
            block = [Grid(place, legend) for _ in words]
            for name, grid in zip(words, block):
                if grids.setdefault(name, grid) is not grid:
                    raise SourceError(place, f"there is already a grid '{name}'")
        elif 1 + len(words) > len(block):
            raise SourceError(place, "this row has more grids than there are names above it")
        else:
            for grid, row in zip(block, [mark, *words]):
                grid.rows.append((place, row))
    for name, grid in grids.items():
        if not grid.rows:
            raise SourceError(grid.place, f"the grid '{name}' has no rows")
    return grids


def load_grids(path: Path) -> dict[str, Picture]:
    """A file's pictures by name."""
    return {name: grid.picture() for name, grid in read_grids(path).items()}
