"""Reads a person's drawing: their build, colours, costumes, and the poses and faces that they need."""

import functools
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from ..palette import STEPS, colour
from ..paths import ART
from ..source import located, read_lines
from ..svg import Drawing, Element

FOLDER = ART / "puppets" / "people"
WARDROBE = FOLDER / "wardrobe.svg"


class Build(NamedTuple):
    """A row of builds.txt."""

    torso: float
    stoop: float
    shoulders: float
    hips: float
    arm: float
    forearm: float
    thigh: float
    shin: float
    girth: float


class Piece(NamedTuple):
    """The drawing of one part of the body, and the file in which its references are resolved."""

    drawing: Drawing
    element: Element


class Colours:
    """Colours by their role. A drawing says `$hair`, or `$hair-1` for one step darker."""

    def __init__(self, roles: dict[str, str]) -> None:
        self.roles = roles
        self.swaps: dict[str, str] = {}
        for role, name in roles.items():
            step = colour(name).step
            for offset in range(1 - STEPS, STEPS):
                word = f"${role}{offset:+}" if offset else f"${role}"
                self.swaps[word] = f"{name[:-1]}{min(max(step + offset, 0), STEPS - 1)}"

    def legend(self, letters: dict[str, str]) -> str:
        """A grid's legend. Each letter takes the first of its colours that is known, or is left undrawn."""
        def first_known(words: str) -> str:
            return next((self.swaps[word] for word in words.split() if word in self.swaps), ".")

        return " ".join(f"{letter}={first_known(words)}" for letter, words in letters.items())


@dataclass
class Costume:
    """A skin: the names by which the game asks for it, and a piece for each part."""

    names: list[str]
    colours: Colours
    pieces: dict[str, Piece]


class Person:
    """One file of art/puppets/people. `poses` and `faces` map the game's names to those of the shared files."""

    def __init__(self, path: Path) -> None:
        self.name = path.stem
        self._drawing = Drawing(path)
        self.root = self._drawing.root
        self.poses = _pairs(self.root, "data-poses")
        self.faces = _pairs(self.root, "data-faces")
        if self.trait("build") not in _builds():
            raise self.root.error(f"there is no build '{self.trait('build')}'")
        self.build = _builds()[self.trait("build")]
        with located(path, self.root.line):
            self.colours = Colours(_pairs(self.root, "data-colours"))
        groups = self._drawing.groups.values()
        self.costumes = [self._costume(group) for group in groups if "data-wears" in group.attributes]
        if not self.costumes:
            raise self.root.error("a person needs a costume")

    def trait(self, name: str, default: str = "") -> str:
        """One of the drawing's `data-` attributes."""
        return self.root.attributes.get(f"data-{name}", default)

    def _costume(self, group: Element) -> Costume:
        pieces = _pieces(_wardrobe(), _wardrobe().groups["everyone"])
        pieces |= {name: Piece(self._drawing, part) for name, part in self._drawing.groups.items()
                   if "data-wears" not in part.attributes}
        for garment in group.attributes["data-wears"].split():
            if garment not in _wardrobe().groups:
                raise group.error(f"the wardrobe has no '{garment}'")
            pieces |= _pieces(_wardrobe(), _wardrobe().groups[garment])
        pieces |= _pieces(self._drawing, group)
        with located(group.path, group.line):
            colours = Colours(self.colours.roles | _pairs(group, "data-colours"))
        return Costume([group.attributes["id"], *group.attributes.get("data-also", "").split()], colours, pieces)


def _pieces(drawing: Drawing, group: Element) -> dict[str, Piece]:
    for child in group.children:
        if "data-part" not in child.attributes:
            raise child.error("what a costume holds needs a data-part")
    return {child.attributes["data-part"]: Piece(drawing, child) for child in group.children}


def _pairs(element: Element, attribute: str) -> dict[str, str]:
    """Reads `a=b c`, where a word alone stands for itself."""
    words = (word.partition("=") for word in element.attributes.get(attribute, "").split())
    return {name: value or name for name, _, value in words}


@functools.cache
def _wardrobe() -> Drawing:
    return Drawing(WARDROBE)


@functools.cache
def _builds() -> dict[str, Build]:
    path = FOLDER / "builds.txt"
    builds = {}
    for number, line in read_lines(path):
        name, *lengths = line.split()
        with located(path, number):
            if len(lengths) != len(Build._fields):
                raise ValueError(f"a build has {len(Build._fields)} numbers")
            builds[name] = Build(*map(float, lengths))
    return builds
