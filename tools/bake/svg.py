"""Drawings in the project's dialect of SVG: each top-level group is a part, baked alone. See docs/art.md."""

import re
from collections.abc import Mapping
from dataclasses import dataclass, field
from pathlib import Path
from xml.parsers import expat
from xml.sax.saxutils import quoteattr

import numpy as np

from .masks import Mask, pixel_centres
from .picture import Picture
from .source import SourceError, located, read_text

_SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}


@dataclass
class Element:
    """An XML element that remembers where it was written."""

    tag: str
    attributes: dict[str, str]
    path: Path
    line: int
    children: list["Element"] = field(default_factory=list)
    text: str = ""

    def error(self, reason: str) -> SourceError:
        return SourceError(self.path, self.line, reason)

    def numbers(self, name: str, count: int) -> list[float]:
        """An attribute that must hold so many numbers."""
        with located(self.path, self.line):
            values = [float(word) for word in self.attributes.get(name, "").split()]
        if len(values) != count:
            raise self.error(f"'{name}' needs {count} number(s)")
        return values


@dataclass
class Part:
    """A baked top-level group. Its element holds the `data-` attributes."""

    picture: Picture
    element: Element


class Drawing:
    """A parsed SVG file. `groups` are its top-level groups by id, back to front."""

    def __init__(self, path: Path) -> None:
        self.path = path
        self.ids: dict[str, Element] = {}
        self.root = self._parse()
        self.left, self.top, self.width, self.height = map(int, self.root.numbers("viewBox", 4))
        self.groups: dict[str, Element] = {}
        for group in self.root.children:
            if group.tag == "g":
                if "id" not in group.attributes:
                    raise group.error("a top-level group needs an id")
                self.groups[group.attributes["id"]] = group
        self._libraries: dict[str, Drawing] = {}

    def bake(self, group: Element, swaps: Mapping[str, str] | None = None) -> Picture:
        """Paints and outlines a group. `swaps` renames ramps, or whole words, in every class."""
        size = group.numbers("data-size", 2) if "data-size" in group.attributes else (self.width, self.height)
        picture = Picture(*map(int, size))
        self.paint(picture, group, f"translate({-self.left} {-self.top})", swaps=swaps)
        outline = group.attributes.get("data-outline")
        if outline != "none":
            with located(group.path, group.line):
                picture.outline(_seam(group, picture, self.left, self.top), outline)
        return picture

    def paint(self, picture: Picture, element: Element, transform: str = "", classes: str = "",
              swaps: Mapping[str, str] | None = None) -> None:
        """Paints an element and all within it, under an inherited transform and class."""
        transform = f"{transform} {element.attributes.get('transform', '')}".strip()
        classes = f"{element.attributes.get('class', '')} {classes}"
        if element.tag == "g":
            for child in element.children:
                self.paint(picture, child, transform, classes, swaps)
        elif element.tag == "use":
            drawing, target = self._resolve(element)
            offset = f"translate({element.attributes.get('x', 0)} {element.attributes.get('y', 0)})"
            drawing.paint(picture, target, f"{transform} {offset}", classes, swaps)
        elif element.tag in _SHAPES:
            with located(element.path, element.line):
                picture.draw(_markup(element, transform, "pen" in classes.split()), _swapped(classes, swaps or {}))
        else:
            raise element.error(f"<{element.tag}> cannot be baked")

    def _resolve(self, use: Element) -> tuple["Drawing", Element]:
        """What a <use> refers to: `#id` in this file, or `other.svg#id` beside it."""
        reference = use.attributes.get("href", "")
        file, _, name = reference.partition("#")
        if file and file not in self._libraries:
            self._libraries[file] = Drawing(self.path.parent / file)
        drawing = self._libraries[file] if file else self
        if name not in drawing.ids:
            raise use.error(f"nothing is called '{reference}'")
        return drawing, drawing.ids[name]

    def _parse(self) -> Element:
        parser = expat.ParserCreate()
        open_elements = [Element("", {}, self.path, 0)]

        def start(tag: str, attributes: dict[str, str]) -> None:
            element = Element(tag, attributes, self.path, parser.CurrentLineNumber)
            if "id" in attributes and self.ids.setdefault(attributes["id"], element) is not element:
                raise element.error(f"the id '{attributes['id']}' is taken")
            open_elements[-1].children.append(element)
            open_elements.append(element)

        def add_text(text: str) -> None:
            open_elements[-1].text += text

        parser.StartElementHandler = start
        parser.CharacterDataHandler = add_text
        parser.EndElementHandler = lambda _tag: open_elements.pop()
        try:
            parser.Parse(read_text(self.path), True)
        except expat.ExpatError as error:
            raise SourceError(self.path, error.lineno, expat.ErrorString(error.code)) from error
        return open_elements[0].children[0]


def load_parts(path: Path, swaps: Mapping[str, str] | None = None) -> dict[str, Part]:
    """Every top-level group of a file, baked, back to front."""
    drawing = Drawing(path)
    return {name: Part(drawing.bake(group, swaps), group) for name, group in drawing.groups.items()}


def load_pictures(path: Path, swaps: Mapping[str, str] | None = None) -> dict[str, Picture]:
    """As `load_parts`, for files whose groups are separate pictures."""
    return {name: part.picture for name, part in load_parts(path, swaps).items()}


def _markup(shape: Element, transform: str, stroked: bool) -> str:
    attributes = {name: value for name, value in shape.attributes.items() if name not in ("class", "id", "transform")}
    if transform:
        attributes["transform"] = transform
    if stroked:
        attributes.update(fill="none", stroke="#000")
    return f"<{shape.tag} {' '.join(f'{name}={quoteattr(value)}' for name, value in attributes.items())}/>"


def _swapped(classes: str, swaps: Mapping[str, str]) -> str:
    def swap(word: str) -> str:
        return swaps.get(word) or re.sub(r"^[A-Za-z]{2,}(?=\d)", lambda ramp: swaps.get(ramp[0], ramp[0]), word)

    return " ".join(map(swap, classes.split()))


def _seam(group: Element, picture: Picture, left: int, top: int) -> Mask | None:
    """Where a part gets no outline: just above its pivot, so that the joint melts into its parent."""
    if "data-seam" not in group.attributes:
        return None
    pivot_x, pivot_y = group.numbers("data-pivot", 2)
    pivot_x, pivot_y = pivot_x - left, pivot_y - top
    x, y = pixel_centres(picture.width, picture.height)
    return (np.hypot(x - pivot_x, y - pivot_y) < group.numbers("data-seam", 1)[0]) & (y < pivot_y - 0.5)
