"""The walking figures, stacked from the typed pieces of art/figures. figures.txt there explains the sources."""

import re
from typing import NamedTuple

import numpy as np

from tools.source import SourceError, at_least, located, look_up, read_lines

from .atlas import write_atlas
from .grids import Grid, read_grids
from .masks import shift
from .paths import ART, INCLUDE
from .picture import Picture
from .roles import Colours
from .sheets import write_contact_sheet

FOLDER = ART / "figures"
WIDTH, HEIGHT = 24, 32
FRAMES = 3

_HEAD_ROW, _SHOULDER_ROW, _HIP_ROW, _FOOT_ROW = 1, 17, 25, 30
_FILES = {"heads.txt": _HEAD_ROW, "bodies.txt": _SHOULDER_ROW, "legs.txt": _HIP_ROW}
_GRID_NAME = re.compile(r"([a-z]+)_([snw]+)([012]?)")
_SHADOW = '<ellipse cx="12" cy="29.5" rx="7.5" ry="2.5"/>', "ink0/25"

_DEFAULT_COLOURS = {"skin": "skin4", "iris": "blue1", "shoe": "wood2"}
_LEGEND = {
    "s": "$skin", "S": "$skin-1", "i": "$iris", "h": "$hair", "H": "$hair-1", "j": "$hair+1", "J": "$hair-2",
    "t": "$top", "T": "$top-1", "u": "$top+1", "a": "$top", "A": "$top-1",
    "f": "$forearm $top", "F": "$forearm-1 $top-1", "l": "$legs $shoe", "L": "$legs-1 $shoe-1", "o": "$shoe",
    "O": "$shoe-1", "k": "$skirt", "Q": "$skirt-1", "q": "$skirt+1", "x": "$accent", "X": "$accent-1",
    "z": "$accent+1", "y": "$trim", "Y": "$trim-1", "v": "$trim+1",
}


class Build(NamedTuple):
    """Everyone is typed as an adult. Others lose some rows, or have the middle of the body doubled."""

    lost_rows: tuple[int, ...] = ()
    broad: bool = False


_BUILDS = {
    "adult": Build(),
    "teen": Build((26,)),
    "old": Build((26, 27)),
    "child": Build((23, 26, 27)),
    "broad": Build(broad=True),
    "stocky": Build((23, 26, 27), broad=True),
}


class Piece(NamedTuple):
    """The row at which a piece starts, and its grids by facing and frame; the frame "" stands for all."""

    row: int
    grids: dict[tuple[str, str], Grid]

    def picture(self, facing: str, frame: int, legend: str) -> Picture | None:
        """None where the piece does not show. A missing frame mirrors frame 1."""
        if grid := self.grids.get((facing, str(frame))) or self.grids.get((facing, "")):
            return grid.picture(legend)
        other_step = self.grids.get((facing, "1"))
        return other_step.picture(legend).flipped() if other_step else None


def bake() -> None:
    """Writes the atlas of every figure and special pose."""
    pieces = _read_pieces()
    frames, strips = {}, {}
    for place, line in read_lines(FOLDER / "figures.txt"):
        with located(place):
            name, build, *words = at_least(3, line.split(), "a name, a build and pieces")
            own = _frames(look_up(_BUILDS, build, "build"), words, pieces)
        frames |= {f"{name}_{frame}": picture for frame, picture in own.items()}
        strips[name] = _side_by_side(list(own.values()))
    poses = {name: _special_pose(grid.picture()) for name, grid in read_grids(FOLDER / "poses.txt").items()}
    frames |= {f"npc_0_{name}": picture for name, picture in poses.items()}
    strips |= poses
    write_atlas(INCLUDE / "spritesheet", frames)
    write_contact_sheet("figures", strips, width=1800)


def _side_by_side(frames: list[Picture]) -> Picture:
    strip = Picture(WIDTH * len(frames), HEIGHT)
    for index, frame in enumerate(frames):
        strip.blit(frame, index * WIDTH, 0)
    return strip


def _special_pose(picture: Picture) -> Picture:
    """A grid of the full height is used as it is; a shorter one is stood on the ground like any figure."""
    frame = Picture(WIDTH, HEIGHT)
    left = (WIDTH - picture.width) // 2
    if picture.height == HEIGHT:
        return frame.blit(picture, left, 0)
    body = Picture(WIDTH, HEIGHT).blit(picture, left, _FOOT_ROW - picture.height)
    return frame.draw(*_SHADOW).blit(body.outline())


def _read_pieces() -> dict[str, Piece]:
    pieces: dict[str, Piece] = {}
    for file, row in _FILES.items():
        for name, grid in read_grids(FOLDER / file).items():
            match = _GRID_NAME.fullmatch(name)
            if not match:
                raise SourceError(grid.place, f"'{name}' is not a name such as arms_sn1")
            piece = pieces.setdefault(match[1], Piece(row, {}))
            piece.grids.update({(facing, match[3]): grid for facing in match[2]})
    return pieces


def _frames(build: Build, words: list[str], pieces: dict[str, Piece]) -> dict[str, Picture]:
    """One figure's pictures by frame name, from the pieces and colours of its line."""
    worn = [look_up(pieces, word, "piece") for word in words if "=" not in word]
    legend = Colours(_DEFAULT_COLOURS | dict(word.split("=", 1) for word in words if "=" in word)).legend(_LEGEND)
    frames = {}
    for facing in "snwe":
        for frame in range(FRAMES):
            body = _stack(worn, build, facing.replace("e", "w"), frame, legend)
            body = body.flipped() if facing == "e" else body
            frames[f"{facing}{frame}"] = Picture(WIDTH, HEIGHT).draw(*_SHADOW).blit(body.outline())
    return frames


def _stack(pieces: list[Piece], build: Build, facing: str, frame: int, legend: str) -> Picture:
    """One frame, not yet outlined. What is on the head shades the row below it."""
    figure = Picture(WIDTH, HEIGHT)
    for piece in pieces:
        picture = piece.picture(facing, frame, legend)
        if picture is None:
            continue
        if build.broad and piece.row != _HEAD_ROW:
            picture = picture.transformed(_broadened)
        layer = Picture(WIDTH, HEIGHT).blit(picture, (WIDTH - picture.width) // 2, piece.row)
        # In a step, all that is above the hips sinks by a row.
        layer = _without_rows(layer, {*build.lost_rows, _HIP_ROW} if frame else {*build.lost_rows})
        if piece.row == _HEAD_ROW:
            figure.step[shift(layer.mask, 0, 1) & ~layer.mask] -= 1
        figure.blit(layer)
    return figure


def _broadened(pixels: np.ndarray) -> np.ndarray:
    middle = pixels.shape[1] // 2
    doubled = [middle - 3, middle + 2]
    return np.insert(pixels, doubled, pixels[:, doubled], axis=1)


def _without_rows(layer: Picture, rows: set[int]) -> Picture:
    """Takes rows out, and lets what was above them sink."""
    short = layer.transformed(lambda pixels: np.delete(pixels, sorted(rows), axis=0))
    return short.cropped(0, short.height - HEIGHT, WIDTH, HEIGHT)
