"""The drawings and grids of art/tilesets/, and the ways in which they are set on the ground."""

import functools
from collections.abc import Callable, Mapping

import numpy as np

from tools.source import Place, located, look_up

from ..grids import load_grids
from ..masks import Mask, pixel_centres
from ..palette import OPAQUE
from ..paths import ART
from ..picture import Picture
from ..svg import load_pictures
from .sheet import TILE, repeated

SHADOW = "teal0/26"

_FOLDER = ART / "tilesets"


@functools.cache
def _load(file: str) -> dict[str, Picture]:
    return (load_pictures if file.endswith(".svg") else load_grids)(_FOLDER / file)


def _find(file: str, name: str) -> Picture:
    with located(Place(_FOLDER / file)):
        return look_up(_load(file), name, "picture")


def drawing(name: str, columns: int = 1, rows: int = 1) -> Picture:
    """The part that `file/id` names, cut to so many tiles."""
    file, part = name.split("/")
    return _find(f"{file}.svg", part).cropped(0, 0, columns * TILE, rows * TILE)


def furniture(make: Callable[[str, int, int], Picture], file: str,
              table: Mapping[str, tuple[int, int, int, int]]) -> dict[tuple[int, int], Picture]:
    """Props for a sheet, from a table of each part's column, row, width and height in tiles."""
    return {(column, row): make(f"{file}/{name}", width, height)
            for name, (column, row, width, height) in table.items()}


def stamp(name: str) -> Picture:
    """A small typed detail, without an outline."""
    return _find("stamps.txt", name).copy()


def plant(name: str) -> Picture:
    """A typed plant, outlined."""
    return _find("plants.txt", name).padded(1).outline()


def ellipse(picture: Picture, x: float, y: float, radius_x: float, radius_y: float) -> Mask:
    """The pixels of a picture that an ellipse about x, y covers."""
    xs, ys = pixel_centres(picture.width, picture.height)
    return np.hypot((xs - x) / radius_x, (ys - y) / radius_y) < 1


def grounded(prop: Picture, spread: float = 0.5, depth: float = 3) -> Picture:
    """A prop with a translucent shadow at its foot, `spread` of its width to either side."""
    shadow = ellipse(prop, prop.width / 2 + 0.5, prop.height - depth, prop.width * spread, depth)
    return prop.copy().set(shadow & ~prop.mask, SHADOW)


def prop(name: str, columns: int = 1, rows: int = 1) -> Picture:
    """A drawing that stands on the ground."""
    return grounded(drawing(name, columns, rows))


def on(ground: Picture, thing: Picture) -> Picture:
    """A thing baked into tiles of ground. Its translucent shadow becomes the ground's own darker step."""
    result = repeated(ground, thing.width // ground.width, thing.height // ground.height)
    shadow = thing.mask & (thing.alpha < OPAQUE)
    result.step[shadow] -= 2
    return result.blit(thing.copy().erase(shadow))


def strewn(ground: Picture, **places: tuple[int, int] | list[tuple[int, int]]) -> Picture:
    """A copy of the ground with stamps on it: `strewn(grass, daisy=[(1, 2), (9, 8)], tuft=(4, 11))`."""
    result = ground.copy()
    for name, points in places.items():
        for x, y in points if isinstance(points, list) else [points]:
            result.blit(stamp(name), x, y)
    return result
