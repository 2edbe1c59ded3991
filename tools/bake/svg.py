"""Drawings in the project's dialect of SVG: each top-level group is a part, baked alone. See docs/art.md."""

import re
from collections.abc import Mapping
from dataclasses import dataclass, field
from pathlib import Path
from xml.parsers import expat
from xml.sax.saxutils import quoteattr

import numpy as np

from tools.source import Place, SourceError, beside, located, look_up, read_text

from .masks import Mask, pixel_centres
from .picture import Picture

_SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}

_NUMBERS = r"[-+.,\de\s]*"
_GEOMETRY = {
    "d": re.compile(rf"\s*m{_NUMBERS}([mzlhvcsqta]{_NUMBERS})*", re.IGNORECASE),
    "transform": re.compile(rf"(\s*(translate|scale|rotate|skewX|skewY|matrix)\({_NUMBERS}\))*\s*"),
    **dict.fromkeys("x y x1 y1 x2 y2 cx cy r rx ry width height stroke-width points".split(), re.compile(_NUMBERS)),
}

# Words of a class, or ramps, and what takes their place.
Swaps = Mapping[str, str]


@dataclass
class Element:
    """An XML element that remembers where it was written."""

    tag: str
    attributes: dict[str, str]
    place: Place
    children: list["Element"] = field(default_factory=list)
    text: str = ""

    def error(self, reason: str) -> SourceError:
        """A fault that is blamed on this element."""
        return SourceError(self.place, reason)

    def numbers(self, name: str, count: int) -> list[float]:
        """An attribute that must hold so many numbers."""
        with located(self.place):
            values = [float(word) for word in self.attributes.get(name, "").split()]
        if len(values) != count:
            raise self.error(f"'{name}' needs {count} number(s)")
        return values

    def pairs(self, name: str) -> dict[str, str]:
        """An attribute of the form `a=b c`, where a word alone stands for itself."""
        words = (word.partition("=") for word in self.attributes.get(name, "").split())
        return {key: value or key for key, _, value in words}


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

    def bake(self, group: Element, swaps: Swaps | None = None) -> Picture:
        """Paints and outlines a group. `swaps` renames ramps, or whole words, in every class."""
        size = group.numbers("data-size", 2) if "data-size" in group.attributes else (self.width, self.height)
        picture = Picture(*map(int, size))
        self.paint(picture, group, f"translate({-self.left} {-self.top})", swaps=swaps)
        outline = group.attributes.get("data-outline")
        if outline != "none":
            with located(group.place):
                picture.outline(_seam(group, picture, self.left, self.top), outline)
        return picture

    def paint(self, picture: Picture, element: Element, transform: str = "", classes: str = "",
              swaps: Swaps | None = None) -> None:
        """Paints an element and all within it, under an inherited transform and class."""
        transform = f"{transform} {element.attributes.get('transform', '')}".strip()
        classes = f"{element.attributes.get('class', '')} {classes}"
        if element.tag == "g":
            for child in element.children:
                self.paint(picture, child, transform, classes, swaps)
        elif element.tag == "use":
            drawing, target = self._resolve(element)
            offset = f"translate({element.attributes.get('x', 0)} {element.attributes.get('y', 0)})"
            try:
                drawing.paint(picture, target, f"{transform} {offset}", classes, swaps)
            except RecursionError:
                raise element.error("this <use> leads back to itself") from None
        elif element.tag in _SHAPES:
            with located(element.place):
                picture.draw(_markup(element, transform, "pen" in classes.split()), _swapped(classes, swaps or {}))
        else:
            raise element.error(f"<{element.tag}> cannot be baked")

    def _resolve(self, use: Element) -> tuple["Drawing", Element]:
        """What a <use> refers to: `#id` in this file, or `other.svg#id` beside it."""
        file, _, name = use.attributes.get("href", "").partition("#")
        with located(use.place):
            if file and file not in self._libraries:
                self._libraries[file] = Drawing(beside(self.path, file))
            drawing = self._libraries[file] if file else self
            return drawing, look_up(drawing.ids, name, "id")

    def _parse(self) -> Element:
        parser = expat.ParserCreate()
        open_elements = [Element("", {}, Place(self.path))]

        def start(tag: str, attributes: dict[str, str]) -> None:
            element = Element(tag, attributes, Place(self.path, parser.CurrentLineNumber))
            _check_geometry(element)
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
            raise SourceError(Place(self.path, error.lineno), expat.ErrorString(error.code)) from error
        return open_elements[0].children[0]


def load_pictures(path: Path) -> dict[str, Picture]:
    """Every top-level group of a file, baked."""
    drawing = Drawing(path)
    return {name: drawing.bake(group) for name, group in drawing.groups.items()}


def _check_geometry(element: Element) -> None:
    """The rasteriser passes over what it cannot read, so a slip of the pen would only lose a shape."""
    for name, value in element.attributes.items():
        if name in _GEOMETRY and not _GEOMETRY[name].fullmatch(value):
            raise element.error(f"'{value}' is not a valid {name}")


def _markup(shape: Element, transform: str, stroked: bool) -> str:
    """A shape as plain SVG, in black."""
    attributes = {name: value for name, value in shape.attributes.items() if name not in ("class", "id", "transform")}
    if transform:
        attributes["transform"] = transform
    if stroked:
        attributes.update(fill="none", stroke="#000")
    return f"<{shape.tag} {' '.join(f'{name}={quoteattr(value)}' for name, value in attributes.items())}/>"


def _swapped(classes: str, swaps: Swaps) -> str:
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
