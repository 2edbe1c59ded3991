"""The GUI's drawings, which may also hold lettering, other pictures and soft light. See docs/art.md."""

import re
from collections.abc import Mapping
from pathlib import Path

from ..fonts import standard_font, title_font
from ..palette import STEPS, colour, ramp_index
from ..picture import Picture
from ..source import located
from ..svg import Drawing, Element
from .light import blurred, glowing

_TRANSLATION = re.compile(r"translate\((-?\d+) (-?\d+)\)")
_FONTS = {"standard": standard_font, "title": title_font}
_ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


class GuiDrawing(Drawing):
    """A file whose groups are separate pictures. `library` holds those that an <image> may name."""

    def __init__(self, path: Path, library: Mapping[str, Picture]) -> None:
        super().__init__(path)
        self._library = library

    def pictures(self) -> dict[str, Picture]:
        return {name: self._finish(self.bake(group), group) for name, group in self.groups.items()}

    def paint(self, picture: Picture, element: Element, transform: str = "", classes: str = "",
              swaps: Mapping[str, str] | None = None) -> None:
        if element.tag not in ("text", "image"):
            super().paint(picture, element, transform, classes, swaps)
            return
        attributes = element.attributes
        with located(element.path, element.line):
            if element.tag == "text":
                stamp = _choose(_FONTS, attributes.get("font-family", "standard"))().render(element.text)
            else:
                stamp = _choose(self._library, attributes.get("href", "")).copy()
            words = f"{attributes.get('class', '')} {classes}".split()
            if words:
                _tint(stamp, words[0])
            x, y = _position(element, transform)
            picture.blit(stamp, x - int(stamp.width * _choose(_ANCHORS, attributes.get("text-anchor", "start"))), y)

    @staticmethod
    def _finish(picture: Picture, group: Element) -> Picture:
        with located(group.path, group.line):
            for attribute, soften in (("data-blur", blurred), ("data-glow", glowing)):
                if attribute in group.attributes:
                    paint, sigma = group.attributes[attribute].split()
                    picture = soften(picture, paint, float(sigma))
        return picture.trimmed()[0] if "data-trim" in group.attributes else picture


def _choose(choices: Mapping, name: str):
    if name not in choices:
        raise ValueError(f"nothing is called '{name}'")
    return choices[name]


def _tint(picture: Picture, paint: str) -> None:
    """Turns white into the colour, and the darker greys into the steps below it."""
    tint = colour(paint)
    grey = picture.ramp == ramp_index("grey")
    picture.ramp[grey] = tint.ramp
    picture.step[grey] += tint.step - (STEPS - 1)


def _position(element: Element, transform: str) -> tuple[int, int]:
    if _TRANSLATION.sub("", transform).strip():
        raise ValueError(f"<{element.tag}> can only be moved, and by whole pixels")
    moves = [*_TRANSLATION.findall(transform), (element.attributes.get("x", 0), element.attributes.get("y", 0))]
    return sum(int(x) for x, _ in moves), sum(int(y) for _, y in moves)
