"""Reads moves.txt, where the cast's poses and moves are kept and their settings explained."""

from __future__ import annotations

from dataclasses import dataclass, fields, replace
from pathlib import Path
from typing import NamedTuple

from ..source import SourceError, located, read_lines


class Arm(NamedTuple):
    upper: int = 0
    lower: int = 0
    hand: str = "loose"
    layer: str = ""


class Leg(NamedTuple):
    upper: int = 0
    lower: int = 0
    foot: int = 0


@dataclass(frozen=True)
class Pose:
    near: Arm = Arm()
    far: Arm = Arm()
    near_leg: Leg = Leg()
    far_leg: Leg = Leg()
    head: tuple[int, int] = (0, 0)
    shift: tuple[int, int] = (0, 0)
    lean: int = 0
    dip: int = 0
    sway: int = 0
    held: int = 0
    show: str = ""
    hide: str = ""
    face: str = ""
    look: str = ""

    def amended(self, settings: list[str]) -> Pose:
        """The pose with settings such as `lean=4` and `near=10,90,fist`."""
        changes = {}
        for setting in settings:
            name, _, text = setting.partition("=")
            if name not in (field.name for field in fields(self)):
                raise ValueError(f"there is no setting '{name}'")
            changes[name] = _parse_like(getattr(Pose, name), text)
        return replace(self, **changes)


class Moment(NamedTuple):
    """One key of a move."""

    time: float
    pose: Pose
    events: tuple[str, ...] = ()


class Moves:
    """The poses, and the moves, which may start from poses that differ from person to person."""

    def __init__(self, path: Path) -> None:
        self._path = path
        self.poses: dict[str, Pose] = {}
        self._moves: dict[str, list[tuple[int, list[str]]]] = {}
        keys = None
        for number, line in read_lines(path):
            words = line.split()
            with located(path, number):
                if words[0] == "pose":
                    _, name, base, *settings = words
                    self.poses[name] = (Pose() if base == "-" else _find(self.poses, base)).amended(settings)
                elif words[0] == "move":
                    _, name = words
                    keys = self._moves[name] = []
                elif keys is None:
                    raise ValueError("a key belongs under a move")
                else:
                    keys.append((number, words))

    def has_move(self, name: str) -> bool:
        return name in self._moves

    def pose(self, name: str) -> Pose:
        return _find(self.poses, name)

    def move(self, name: str, own_poses: dict[str, Pose]) -> list[Moment]:
        moments: list[Moment] = []
        for number, words in self._moves[name]:
            with located(self._path, number):
                time, base, *rest = words
                pose = _find(self.poses | own_poses, base).amended([word for word in rest if word[0] != "!"])
                moments.append(Moment(float(time), pose, tuple(word[1:] for word in rest if word[0] == "!")))
            if len(moments) > 1 and moments[-1].time <= moments[-2].time:
                raise SourceError(self._path, number, "keys go in time order")
        return moments


def _find(poses: dict[str, Pose], name: str) -> Pose:
    if name not in poses:
        raise ValueError(f"there is no pose '{name}'")
    return poses[name]


def _parse_like(example: object, text: str) -> object:
    """Reads a value of the example's type; the members of a tuple are parted by commas."""
    if not isinstance(example, tuple):
        return type(example)(text)
    words = text.split(",")
    if not 2 <= len(words) <= len(example):
        raise ValueError(f"'{text}' has the wrong number of values")
    values = [type(member)(word) for member, word in zip(example, words)]
    return type(example)(*values) if isinstance(example, (Arm, Leg)) else tuple(values)
