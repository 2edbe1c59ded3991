"""Contact sheets of baked puppets, posed as the game poses them.

    python3 -m tools.bake.puppets.preview sheet.png leafish enki --frames idle hit@0,.1,.3 "idle/smile" --zoom 3

A frame is ANIMATION[@TIME,...][/FACE]; ANIMATION@xN takes N evenly spaced times. Without --frames, every
animation is shown at its middle.
"""

from __future__ import annotations

import argparse
import json
import math
import xml.etree.ElementTree as ElementTree
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

from ..sheets import contact_sheet
from .export import PUPPETS_FOLDER
from .model import DEFAULT_SKIN

STAGE_SIZE = (260, 220)
STAGE_ORIGIN = (130, 195)
BACKGROUND = (122, 160, 140, 255)
GROUND = (104, 142, 124, 255)
EASINGS = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inOut": lambda t: t * t * (3 - 2 * t),
    "step": lambda t: 0,
}


@dataclass(frozen=True)
class Frame:
    """One moment of one animation."""

    animation: str
    time: float = 0
    face: str | None = None

    def __str__(self) -> str:
        return self.face or f"{self.animation} {self.time:.2g}"


class BakedPuppet:
    """A puppet read back from its baked files."""

    def __init__(self, name: str) -> None:
        self.data = json.loads((PUPPETS_FOLDER / f"{name}.json").read_text(encoding="utf-8"))
        sheet = Image.open(PUPPETS_FOLDER / f"{name}.png").convert("RGBA")
        self.images = {}
        for entry in ElementTree.parse(PUPPETS_FOLDER / f"{name}.xml").getroot():
            x, y, width, height = (int(entry.attrib[key]) for key in ("x", "y", "width", "height"))
            self.images[entry.attrib["name"]] = sheet.crop((x, y, x + width, y + height))

    def skins(self) -> list[str]:
        """The named skins, or the default one when it is alone."""
        return [name for name in self.data["skins"] if name != DEFAULT_SKIN] or [DEFAULT_SKIN]

    def pose(self, frame: Frame, skin: str) -> Image.Image:
        """Draws the puppet on a clear stage, with its feet at STAGE_ORIGIN."""
        animation = self.data["animations"][frame.animation]
        bones = self._bone_matrices(animation.get("bones", {}), frame.time)
        stage = Image.new("RGBA", STAGE_SIZE)
        for slot in self.data["slots"]:
            timelines = animation.get("slots", {}).get(slot["name"], {})
            name = f"emote_{frame.face}" if frame.face and slot["name"] == "face" else slot.get("attachment")
            if keys := timelines.get("attachment"):
                name = next((shown for time, shown in reversed(keys) if time <= frame.time), keys[0][1])
            if attachment := self._find(skin, slot["name"], name) or self._find(DEFAULT_SKIN, slot["name"], name):
                (alpha,) = _sample(timelines.get("alpha"), frame.time, [1])
                turn = _matrix(0, 0, attachment.get("rotation", 0))
                matrix = bones[slot["bone"]] @ turn @ _matrix(attachment["x"], attachment["y"])
                _draw(stage, self.images[attachment["image"]], matrix, alpha)
        return stage

    def _find(self, skin: str, slot: str, name: str | None) -> dict | None:
        return self.data["skins"].get(skin, {}).get(slot, {}).get(name)

    def _bone_matrices(self, timelines: dict, time: float) -> dict[str | None, np.ndarray]:
        matrices = {None: _matrix(*STAGE_ORIGIN)}
        for bone in self.data["bones"]:
            keys = timelines.get(bone["name"], {})
            x, y = _sample(keys.get("translate"), time, [0, 0])
            (angle,) = _sample(keys.get("rotate"), time, [0])
            scale = _sample(keys.get("scale"), time, [1, 1])
            parent = matrices[bone.get("parent")]
            local = _matrix(bone.get("x", 0) + x, bone.get("y", 0) + y, angle, *scale)
            matrices[bone["name"]] = parent @ local
            if bone.get("upright"):
                matrices[bone["name"]][:2, :2] = local[:2, :2]
        return matrices

    def frames(self, requests: list[str]) -> Iterator[Frame]:
        """The frames that the command line asks for, less those of animations that this puppet lacks."""
        animations = self.data["animations"]
        for request in requests or [f"{name}@{each['duration'] / 2}" for name, each in animations.items()]:
            moment, _, face = request.partition("/")
            name, _, times = moment.partition("@")
            if name not in animations:
                continue
            if times.startswith("x"):
                moments = np.linspace(0, animations[name]["duration"], int(times[1:])).tolist()
            else:
                moments = [float(time or 0) for time in times.split(",")]
            yield from (Frame(name, time, face or None) for time in moments)


def _sample(keys: list[list] | None, time: float, rest: list[float]) -> list[float]:
    """A baked timeline's values at a time, or `rest` where there is none."""
    if not keys:
        return rest
    values = slice(1, 1 + len(rest))
    for key, following in zip(keys, keys[1:]):
        if time < following[0]:
            ease = EASINGS[key[-1] if isinstance(key[-1], str) else "linear"]
            part = ease(max(0, (time - key[0]) / (following[0] - key[0])))
            return [start + (end - start) * part for start, end in zip(key[values], following[values])]
    return keys[-1][values]


def _matrix(x: float, y: float, degrees: float = 0, scale_x: float = 1, scale_y: float = 1) -> np.ndarray:
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array([[cos * scale_x, -sin * scale_y, x], [sin * scale_x, cos * scale_y, y], [0, 0, 1]])


def _draw(stage: Image.Image, image: Image.Image, matrix: np.ndarray, alpha: float) -> None:
    if abs(np.linalg.det(matrix)) < 1e-6:
        return
    layer = image.transform(stage.size, Image.AFFINE, np.linalg.inv(matrix)[:2].flatten(), Image.NEAREST)
    layer.putalpha(layer.getchannel("A").point(lambda opacity: round(opacity * alpha)))
    stage.alpha_composite(layer)


def _captioned(poses: list[tuple[Frame, Image.Image]]) -> Iterator[tuple[str, Image.Image]]:
    """Cuts the poses to one height, so that they stand on one ground line."""
    boxes = [image.getbbox() or (*STAGE_ORIGIN, *STAGE_ORIGIN) for _, image in poses]
    top, bottom = min(box[1] for box in boxes) - 2, max(STAGE_ORIGIN[1], *(box[3] for box in boxes)) + 2
    for (frame, image), box in zip(poses, boxes):
        stage = Image.new("RGBA", STAGE_SIZE, BACKGROUND)
        stage.paste(GROUND, (0, STAGE_ORIGIN[1], *STAGE_SIZE))
        stage.alpha_composite(image)
        yield str(frame), stage.crop((box[0] - 2, top, box[2] + 2, bottom))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output", type=Path)
    parser.add_argument("puppets", nargs="+")
    parser.add_argument("--frames", nargs="+", default=[])
    parser.add_argument("--skins", nargs="+", help="default: all of them")
    parser.add_argument("--zoom", type=int, default=3)
    parser.add_argument("--width", type=int, default=1800, help="of the sheet, in pixels")
    options = parser.parse_args()

    cells: list[tuple[str, Image.Image]] = []
    for puppet in map(BakedPuppet, options.puppets):
        for skin in options.skins or puppet.skins():
            if poses := [(frame, puppet.pose(frame, skin)) for frame in puppet.frames(options.frames)]:
                cells.extend(_captioned(poses))
    contact_sheet(cells, options.zoom, options.width).save(options.output)


if __name__ == "__main__":
    main()
