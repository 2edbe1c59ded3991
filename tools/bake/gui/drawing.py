"""The GUI's drawings, which may also hold lettering, other pictures and soft light. See docs/art.md."""

import re
from collections.abc import Mapping
from pathlib import Path

from tools.source import at_least, located, look_up

from ..fonts import standard_font, title_font
from ..palette import STEPS, colour, ramp_index
from ..picture import Picture
from ..svg import Drawing, Element, Swaps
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
        """Every top-level group, baked, lit and trimmed as it asks."""
        return {name: self._finish(self.bake(group), group) for name, group in self.groups.items()}

    def paint(self, picture: Picture, element: Element, transform: str = "", classes: str = "",
              swaps: Swaps | None = None) -> None:
        """Adds <text> and <image> to what a drawing may hold."""
        if element.tag not in ("text", "image"):
            super().paint(picture, element, transform, classes, swaps)
            return
        attributes = element.attributes
        with located(element.place):
            if element.tag == "text":
                stamp = look_up(_FONTS, attributes.get("font-family", "standard"), "font")().render(element.text)
            else:
                stamp = look_up(self._library, attributes.get("href", ""), "picture").copy()
            words = f"{attributes.get('class', '')} {classes}".split()
            if words:
                _tint(stamp, words[0])
            x, y = _position(element, transform)
            anchor = look_up(_ANCHORS, attributes.get("text-anchor", "start"), "anchor")
            picture.blit(stamp, x - int(stamp.width * anchor), y)

    @staticmethod
    def _finish(picture: Picture, group: Element) -> Picture:
        with located(group.place):
            for attribute, soften in (("data-blur", blurred), ("data-glow", glowing)):
                if attribute in group.attributes:
                    paint, sigma = at_least(2, group.attributes[attribute].split(), "a colour and a radius")
                    picture = soften(picture, paint, float(sigma))
        return picture.trimmed()[0] if "data-trim" in group.attributes else picture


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
