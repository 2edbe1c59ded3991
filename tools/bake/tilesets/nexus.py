"""Tileset 3: the Nexus, a woven floor afloat in the night, and the loom that stands on it."""

import math

import numpy as np

from ..picture import Picture
from .sheet import TILE, Sheet, cut, flat, repeated
from .sources import ellipse, on, prop, strewn

NIGHT = "dusk0"

# A thread for each of the six weavers.
THREADS = ("rose", "leaf", "plum", "red", "blue", "gold")


def _weave(ramp: str = "dusk", step: int = 4) -> Picture:
    """A tile of basket weave."""
    dark, plain, lit = (f"{ramp}{step + offset}" for offset in (-1, 0, 1))
    quarter = Picture(8, 8, plain).fill(0, 3, 8, 1, dark).fill(0, 7, 8, 1, dark).fill(1, 0, 5, 1, lit)
    turned = quarter.transformed(np.transpose)
    return flat().blit(quarter, 0, 0).blit(turned, 8, 0).blit(turned, 0, 8).blit(quarter, 8, 8)


def _starry() -> Picture:
    return flat(NIGHT).set((3, 4), "dusk5").set((11, 12), "dusk3").set((13, 2), "dusk2")


def _cloth() -> Picture:
    """A tile of woven dreams: a zigzag in each weaver's colour."""
    tile = flat()
    for x in range(TILE):
        for y in range(TILE):
            band = (y + abs(x % 8 - 4)) % TILE
            glints = band % 3 == 0 and (x + y) % 2 == 1
            tile.set((y, x), f"{THREADS[band * len(THREADS) // TILE]}{4 if glints else 3}")
    return tile


def _warp() -> Picture:
    tile = flat("dusk1")
    for x, colour in ((1, "gold5"), (5, "dusk5"), (9, "gold4"), (13, "plum4")):
        tile.fill(x, 0, 1, TILE, colour)
    return tile


def _shuttle() -> Picture:
    return _warp().path("M0 8Q8 2 16 8Q8 14 0 8Z", "wood5 s1 line").fill(5, 7, 6, 2, "rose2")


def _hemmed(sides: str) -> Picture:
    tile = _weave()
    for inset, colour in ((5, "dusk2"), (4, "gold3"), (3, "gold5"), (2, "gold4"), (1, "gold1")):
        strips = {"N": (0, 0, TILE, inset), "W": (0, 0, inset, TILE), "E": (TILE - inset, 0, inset, TILE)}
        for side in sides:
            tile.fill(*strips[side], colour)
    return tile


def _fringe() -> Picture:
    tile = flat(NIGHT).fill(0, 0, TILE, 4, "gold3").fill(0, 0, TILE, 1, "gold5").fill(0, 3, TILE, 1, "gold1")
    for x, length, ramp in ((1, 9, "rose"), (5, 6, "gold"), (9, 11, "blue"), (13, 7, "plum")):
        tile.fill(x, 4, 2, length, f"{ramp}2").fill(x, 5, 1, length - 2, f"{ramp}4")
    return tile


def _petals(picture: Picture, radii: tuple[float, float], classes: list[str], squash: float = 1) -> None:
    """Adds a petal for each class, about the picture's middle, from an inner to an outer radius."""
    inner, outer = radii
    bulge, waist = (outer - inner) * 0.6, (inner + 2 * outer) / 3
    petal = f"M{inner} 0Q{waist} {-bulge} {outer} 0Q{waist} {bulge} {inner} 0Z"
    centred = f"translate({picture.width / 2} {picture.height / 2}) scale(1 {squash})"
    for index, style in enumerate(classes):
        picture.draw(f'<path transform="{centred} rotate({index * 360 / len(classes)})" d="{petal}"/>', style)


def _medallion() -> Picture:
    picture = repeated(_weave(), 3, 3)
    picture.paint(ellipse(picture, 24, 24, 23, 23), "gold4 s1 line").set(ellipse(picture, 24, 24, 21, 21), "dusk2")
    _petals(picture, (4, 21), [f"{ramp}4 s1" for ramp in THREADS])
    return picture.paint(ellipse(picture, 24, 24, 4, 4), "gold5 s1 line")


def _veyrholm() -> Picture:
    """The world as a flower of islands, seen through a window in the floor."""
    picture = flat(None, 5, 4)
    picture.paint(ellipse(picture, 40, 32, 39, 31), "gold4 s2 h1").paint(ellipse(picture, 40, 32, 35, 27), "blue2 line")
    picture.set(ellipse(picture, 40, 33, 29, 22), "blue3")
    _petals(picture, (8, 33), ["sand4"] * 6, 0.77)
    _petals(picture, (11, 31), [f"{ramp}4 s2 h1" for ramp in ("leaf", "fern", "sage", "moss", "grass", "rain")], 0.77)
    picture.paint(ellipse(picture, 40, 32, 6, 5), "gold5 s1 line")
    return strewn(picture.outline(), twinkle=[(38, 9), (14, 19), (61, 43), (39, 51)])


def _loom() -> list[Picture]:
    """The frame in nine tiles: its top, its posts about the warp, and its feet on the floor."""
    picture = flat(NIGHT, 3, 3).blit(repeated(_weave(), 3, 1), 0, 32)
    picture.blit(repeated(_warp(), 3, 2).cropped(0, 0, 24, 26), 12, 8)
    picture.blit(repeated(_cloth(), 3, 1).cropped(8, 0, 32, 6), 8, 32)
    frame = flat(None, 3, 3).path("M1 5h46v7H1ZM4 37h40v6H4Z", "gold3 h2 s1")
    for x in (4, 35):
        frame.path(f"M{x} 6l4.5-6l4.5 6v37l2 4h-13l2-4Z", "gold3 h2 s3 line")
        frame.path(f"M{x + 4.5} 20l2.5 4l-2.5 4l-2.5-4ZM{x + 2} 7h5v4h-5Z", "teal4 s1")
    return cut(picture.blit(frame.outline()))


def _thread(index: int, upright: bool) -> Picture:
    tile = flat()
    for x in range(TILE):
        y = 7 + round(1.4 * math.sin(x * math.tau / TILE))
        tile.set((y + 1, x), "gold2").set((y, x), "gold6" if x // 4 == index else "gold4")
    return _weave().blit(tile.transformed(np.transpose) if upright else tile)


def _twinkle(index: int) -> Picture:
    return strewn(_weave(), twinkle=(7, 6)) if index % 2 else strewn(_weave(), sparkle=(6, 5))


def _fleece(index: int) -> Picture:
    tile = _weave()
    for x, y, radius in ((5, 9, 4), (11, 9, 4), (8, 6 + index // 2, 4.4)):
        tile.paint(ellipse(tile, x, y, radius, radius - 0.5), "plum5 s1 h1 cast")
    return tile


def draw() -> Sheet:
    sheet = Sheet(prop_rows=5)
    sheet.put({
        0: _weave(),
        1: _twinkle(0),
        2: _weave("plum", 3),
        4: _medallion(),
        23: _hemmed("NW"), 40: _hemmed("W"), 41: _hemmed("N"), 42: _hemmed("E"), 43: _hemmed("NE"),
        100: flat(NIGHT),
        101: _starry(),
        102: _fringe(),
        130: _cloth(),
        131: _shuttle(),
        132: on(_weave(), prop("sacred/spool")),
        133: strewn(flat(NIGHT), sparkle=(3, 2), twinkle=(11, 11)),
    })
    sheet.put(dict(enumerate(_loom(), 121)))
    sheet.animate(16, _twinkle)
    sheet.animate(36, lambda index: _thread(index, upright=True))
    sheet.animate(56, lambda index: _thread(index, upright=False))
    sheet.animate(76, _fleece)
    sheet.props({(0, 0): prop("sacred/dye-pot"), (0, 1): _veyrholm()})
    return sheet
