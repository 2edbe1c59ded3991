"""Pictures whose pixels are palette colours."""

from collections.abc import Callable, Mapping

import numpy as np
from PIL import Image

from .masks import NEIGHBOURS, Mask, border, shift
from .palette import OPAQUE, STEPS, Colour, colour, palette, ramp_index
from .raster import rasterise
from .style import Style

EMPTY = -1


class Picture:
    """Three arrays indexed [y, x]: `ramp` (EMPTY where nothing is drawn), `step` and `alpha`.

    Methods named by a verb change the picture and return it, for chaining; those named by a participle
    (`cropped`, `flipped`) return a new one. A translucent pixel replaces what is under it: nothing is blended.
    """

    def __init__(self, width: int, height: int, fill: str | Colour | None = None) -> None:
        self.ramp = np.full((height, width), EMPTY, np.int16)
        self.step = np.zeros((height, width), np.int16)
        self.alpha = np.full((height, width), OPAQUE, np.uint8)
        # The last filled shape and its shading, which "in" and "dye" refer to.
        self._host: Mask | None = None
        self._host_shading = np.zeros((height, width), int)
        if fill:
            self.set(np.s_[:, :], fill)

    @property
    def width(self) -> int:
        return self.ramp.shape[1]

    @property
    def height(self) -> int:
        return self.ramp.shape[0]

    @property
    def mask(self) -> Mask:
        """Where something is drawn."""
        return self.ramp != EMPTY

    def set(self, where: Mask | tuple, paint: str | Colour) -> "Picture":
        """Colours a mask, or any other numpy index such as (y, x)."""
        self.ramp[where], self.step[where], self.alpha[where] = colour(paint)
        return self

    def fill(self, x: int, y: int, width: int, height: int, paint: str | Colour) -> "Picture":
        """Colours as much of a rectangle as lies in the picture."""
        return self.set(np.s_[max(y, 0):max(y + height, 0), max(x, 0):max(x + width, 0)], paint)

    def erase(self, where: Mask | tuple) -> "Picture":
        """Empties a mask, or any other numpy index."""
        return self.set(where, Colour(EMPTY, 0))

    def paint(self, mask: Mask, classes: str) -> "Picture":
        """Paints a shape as its class says, for example "teal3 s2 h1 cast"."""
        style = Style.parse(classes)
        clipped = bool(style.flags & {"in", "dye"})
        if clipped:
            if self._host is None:
                raise ValueError("'in' and 'dye' need a filled shape before them")
            mask = mask & self._host
        if "erase" in style.flags:
            return self.erase(mask)
        if style.colour is None:
            self.step[mask] += ("light" in style.flags) - ("dark" in style.flags)
            return self

        shading = self._host_shading if "dye" in style.flags else style.shading(mask)
        if not clipped and "pen" not in style.flags:
            self._host, self._host_shading = mask, shading
        if "cast" in style.flags:
            self.step[(shift(mask, 1, 2) | shift(mask, 0, 1)) & ~mask & self.mask] -= 1
        if "line" in style.flags:
            self.set(border(mask) & self.mask, Colour(style.colour.ramp, max(0, min(style.colour.step - 2, 2))))
        self.set(mask, style.colour)
        self.step[mask] += shading[mask]
        return self

    def draw(self, shape: str, classes: str) -> "Picture":
        """Paints a piece of SVG markup."""
        return self.paint(rasterise(shape, self.width, self.height), classes)

    def path(self, data: str, classes: str, stroke: float = 0) -> "Picture":
        """Paints SVG path data: filled, or as a line of the given width."""
        pen = f' fill="none" stroke="#000" stroke-width="{stroke}"' if stroke else ""
        return self.draw(f'<path d="{data}"{pen}/>', classes)

    def outline(self, skip: Mask | None = None, paint: str | Colour | None = None) -> "Picture":
        """Adds a pixel all round what is opaque: in `paint`, or else in the neighbour's ramp, lighter where lit."""
        solid = self.mask & (self.alpha == OPAQUE)
        free = ~solid if skip is None else ~solid & ~skip
        if paint:
            return self.set(border(solid) & free, paint)
        ramp, bright = self.ramp.copy(), self.step >= 3
        for dx, dy in NEIGHBOURS:
            edge = shift(solid, dx, dy) & free
            self.ramp[edge] = shift(ramp, dx, dy)[edge]
            self.step[edge] = shift(bright, dx, dy)[edge] if dx + dy < 0 else 0
            self.alpha[edge] = OPAQUE
        return self

    def blit(self, other: "Picture", x: int = 0, y: int = 0) -> "Picture":
        """Copies what is drawn in another picture, with its top-left corner at x, y."""
        source, target = self._overlap(other, x, y)
        self.ramp[target] = other.ramp[source]
        self.step[target] = other.step[source]
        self.alpha[target] = other.alpha[source]
        return self

    def shade(self, stencil: "Picture", x: int, y: int, steps: int) -> "Picture":
        """Moves whatever lies under a stencil along its own ramp."""
        _, target = self._overlap(stencil, x, y)
        self.step[target] += steps
        return self

    def transformed(self, change: Callable[[np.ndarray], np.ndarray]) -> "Picture":
        """A picture with its pixels rearranged by a function on arrays, such as `np.transpose`."""
        ramp = change(self.ramp)
        result = Picture(ramp.shape[1], ramp.shape[0])
        result.ramp[:], result.step[:], result.alpha[:] = ramp, change(self.step), change(self.alpha)
        return result

    def copy(self) -> "Picture":
        return self.transformed(np.asarray)

    def flipped(self) -> "Picture":
        """Mirrored left to right."""
        return self.transformed(np.fliplr)

    def turned(self, quarters: int) -> "Picture":
        """Turned anticlockwise."""
        return self.transformed(lambda array: np.rot90(array, quarters))

    def cropped(self, x: int, y: int, width: int, height: int) -> "Picture":
        """A rectangle of the picture. It may reach beyond the edges, and is empty there."""
        return Picture(width, height).blit(self, -x, -y)

    def padded(self, margin: int) -> "Picture":
        """With an empty margin all round."""
        return self.cropped(-margin, -margin, self.width + 2 * margin, self.height + 2 * margin)

    def trimmed(self) -> tuple["Picture", int, int]:
        """The picture without its empty margins, and the x and y at which that lay. An empty one gives 1 x 1."""
        rows, columns = np.nonzero(self.mask)
        if not rows.size:
            return Picture(1, 1), 0, 0
        x, y = int(columns.min()), int(rows.min())
        return self.cropped(x, y, int(columns.max()) + 1 - x, int(rows.max()) + 1 - y), x, y

    def recoloured(self, ramps: Mapping[str, str]) -> "Picture":
        """The picture with some ramps exchanged for others, step for step."""
        result = self.copy()
        for old, new in ramps.items():
            result.ramp[self.ramp == ramp_index(old)] = ramp_index(new)
        return result

    def image(self) -> Image.Image:
        """The picture in RGBA, with straight alpha."""
        rgba = np.dstack([palette().rgb[self.ramp, self.step.clip(0, STEPS - 1)], self.alpha])
        rgba[~self.mask | (self.alpha == 0)] = 0
        return Image.fromarray(rgba, "RGBA")

    def _overlap(self, other: "Picture", x: int, y: int) -> tuple[tuple, tuple]:
        """The indices, there and here, of the drawn pixels of `other` that fall inside this picture."""
        rows, columns = np.nonzero(other.mask)
        inside = (columns + x >= 0) & (columns + x < self.width) & (rows + y >= 0) & (rows + y < self.height)
        rows, columns = rows[inside], columns[inside]
        return (rows, columns), (rows + y, columns + x)
