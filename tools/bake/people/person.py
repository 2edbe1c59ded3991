"""Reads a person's drawing: their build, colours, costumes, and the poses and faces that they need."""

import functools
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from tools.source import located, look_up, read_lines

from ..paths import ART
from ..roles import Colours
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
        self.poses = self.root.pairs("data-poses")
        self.faces = self.root.pairs("data-faces")
        if "idle" not in self.poses or not self.faces:
            raise self.root.error("a person needs the pose 'idle' and a face")
        with located(self.root.place):
            self.build = look_up(_builds(), self.trait("build"), "build")
            self.colours = Colours(self.root.pairs("data-colours"))
        groups = self._drawing.groups.values()
        self.costumes = [self._costume(group) for group in groups if "data-wears" in group.attributes]
        if not self.costumes:
            raise self.root.error("a person needs a costume")

    def trait(self, name: str, default: str = "") -> str:
        """One of the drawing's `data-` attributes."""
        return self.root.attributes.get(f"data-{name}", default)

    def _costume(self, group: Element) -> Costume:
        """Later pieces replace earlier ones: everyone's, the person's own, the garments', and the costume's own."""
        with located(group.place):
            pieces = _garment("everyone")
            pieces |= {name: Piece(self._drawing, part) for name, part in self._drawing.groups.items()
                       if "data-wears" not in part.attributes}
            for name in group.attributes["data-wears"].split():
                pieces |= _garment(name)
            colours = Colours(self.colours.roles | group.pairs("data-colours"))
        pieces |= _pieces(self._drawing, group)
        return Costume([group.attributes["id"], *group.attributes.get("data-also", "").split()], colours, pieces)


def _garment(name: str) -> dict[str, Piece]:
    return _pieces(_wardrobe(), look_up(_wardrobe().groups, name, "garment"))


def _pieces(drawing: Drawing, group: Element) -> dict[str, Piece]:
    for child in group.children:
        if "data-part" not in child.attributes:
            raise child.error("what a costume holds needs a data-part")
    return {child.attributes["data-part"]: Piece(drawing, child) for child in group.children}


@functools.cache
def _wardrobe() -> Drawing:
    return Drawing(WARDROBE)


@functools.cache
def _builds() -> dict[str, Build]:
    builds = {}
    for place, line in read_lines(FOLDER / "builds.txt"):
        name, *lengths = line.split()
        with located(place):
            if len(lengths) != len(Build._fields):
                raise ValueError(f"a build has {len(Build._fields)} numbers")
            builds[name] = Build(*map(float, lengths))
    return builds
