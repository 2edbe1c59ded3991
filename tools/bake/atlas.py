"""Packs pictures into a sheet, and writes it with its TextureAtlas. The same pictures give the same bytes."""

import math
import struct
import zlib
from collections.abc import Mapping
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image

from .picture import Picture

_PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
MAX_SIDE = 2048
GAP = 1  # Keeps a turned or stretched picture from sampling its neighbour.

_WIDTHS_TO_TRY = (1.0, 1.1, 1.25, 1.5)  # As multiples of the side of a square that has the pictures' area.


class Region(NamedTuple):
    """Where a picture lies on its sheet."""

    x: int
    y: int
    width: int
    height: int

    def attributes(self) -> str:
        """As XML attributes."""
        return f'x="{self.x}" y="{self.y}" width="{self.width}" height="{self.height}"'


def pack(pictures: Mapping[str, Picture]) -> tuple[Image.Image, dict[str, Region]]:
    """The sheet, and each picture's region in name order. Identical pictures share a region."""
    images = {name: pictures[name].image() for name in sorted(pictures)}
    contents = {name: (image.size, image.tobytes()) for name, image in images.items()}
    distinct = {contents[name]: image for name, image in images.items()}
    order = sorted(distinct, key=lambda content: (-distinct[content].height, -distinct[content].width))
    sizes = [distinct[content].size for content in order]

    side = math.sqrt(sum((width + GAP) * (height + GAP) for width, height in sizes))
    widest = max(width for width, _ in sizes) + GAP
    layouts = [_lay_out(sizes, max(widest, min(int(side * factor), MAX_SIDE))) for factor in _WIDTHS_TO_TRY]
    layout = min(layouts, key=lambda regions: (max(_extent(regions)) > MAX_SIDE, math.prod(_extent(regions))))
    if max(_extent(layout)) > MAX_SIDE:
        raise ValueError(f"the pictures do not fit a sheet of {MAX_SIDE} pixels a side")

    sheet = Image.new("RGBA", _extent(layout))
    regions = dict(zip(order, layout))
    for content, region in regions.items():
        sheet.paste(distinct[content], (region.x, region.y))
    return sheet, {name: regions[contents[name]] for name in images}


def write_atlas(stem: Path, pictures: Mapping[str, Picture]) -> None:
    """Writes `stem`.png and `stem`.xml."""
    sheet, regions = pack(pictures)
    lines = [f'<TextureAtlas imagePath="{stem.name}.png">']
    lines += [f"  <SubTexture name={quoteattr(name)} {region.attributes()}/>" for name, region in regions.items()]
    lines += ["</TextureAtlas>"]
    write_png(stem.with_name(f"{stem.name}.png"), sheet)
    write_text(stem.with_name(f"{stem.name}.xml"), "\n".join(lines) + "\n")


def write_png(path: Path, image: Image.Image) -> None:
    _write(path, encode_png(image))


def encode_png(image: Image.Image) -> bytes:
    """Leaves every row unfiltered: flat pixel art then packs smaller, and decodes in well under half the time, than
    with the filters that PIL would choose."""
    rgba = image.convert("RGBA")
    width, height = rgba.size
    pixels = rgba.tobytes()
    stride = width * 4
    rows = b"".join(b"\0" + pixels[top : top + stride] for top in range(0, len(pixels), stride))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits a channel, RGBA, no interlacing.
    return _PNG_SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b"")


def _chunk(kind: bytes, content: bytes) -> bytes:
    return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))


def write_text(path: Path, text: str) -> None:
    _write(path, text.encode("utf-8"))


def _write(path: Path, content: bytes) -> None:
    """Leaves an unchanged file alone, so that nothing that depends on it is built again."""
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def _lay_out(sizes: list[tuple[int, int]], sheet_width: int) -> list[Region]:
    """Puts each rectangle as high as it will go on the skyline of those before it."""
    skyline = np.zeros(sheet_width, int)
    regions = []
    for width, height in sizes:
        tops = np.lib.stride_tricks.sliding_window_view(skyline, width + GAP).max(axis=1)
        x = int(tops.argmin())
        regions.append(Region(x, int(tops[x]), width, height))
        skyline[x:x + width + GAP] = tops[x] + height + GAP
    return regions


def _extent(regions: list[Region]) -> tuple[int, int]:
    return max(r.x + r.width for r in regions), max(r.y + r.height for r in regions)
