"""Reads moves.txt, where the cast's poses and moves are kept and their settings explained."""

from __future__ import annotations

import functools
from dataclasses import dataclass, fields, replace
from pathlib import Path
from typing import NamedTuple

from tools.source import Place, at_least, located, look_up, read_lines

from ..grids import Grid, read_grids
from .person import FOLDER


class Arm(NamedTuple):
    """Two angles, the shape of the hand, and "front" or "back" where the forearm leaves its usual depth."""

    upper: int = 0
    lower: int = 0
    hand: str = "loose"
    layer: str = ""


class Leg(NamedTuple):
    """The angles of the thigh, the shin and the foot."""

    upper: int = 0
    lower: int = 0
    foot: int = 0


@dataclass(frozen=True)
class Pose:
    """How a whole body is held. The head of moves.txt explains each setting."""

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
            if isinstance(changes[name], Arm):
                hand_grid(changes[name].hand)  # Only here can an unknown one be blamed on its line.
        return replace(self, **changes)


class Moment(NamedTuple):
    """One key of a move."""

    time: float
    pose: Pose
    events: tuple[str, ...] = ()


class Moves:
    """The poses, and the moves, which may start from poses that differ from person to person."""

    def __init__(self, path: Path) -> None:
        self._poses: dict[str, Pose] = {}
        self._moves: dict[str, list[tuple[Place, list[str]]]] = {}
        keys = None
        for place, line in read_lines(path):
            words = line.split()
            with located(place):
                if words[0] == "pose":
                    _, name, base, *settings = at_least(3, words, "pose NAME BASE")
                    self._poses[name] = (Pose() if base == "-" else self.pose(base)).amended(settings)
                elif words[0] == "move":
                    name = at_least(2, words, "move NAME")[1]
                    keys = self._moves[name] = []
                elif keys is None:
                    raise ValueError("a key belongs under a move")
                else:
                    keys.append((place, words))

    def has_move(self, name: str) -> bool:
        return name in self._moves

    def pose(self, name: str) -> Pose:
        return look_up(self._poses, name, "pose")

    def move(self, name: str, own_poses: dict[str, Pose]) -> list[Moment]:
        """The keys of a move, for a person who has some poses of their own."""
        moments: list[Moment] = []
        for place, words in look_up(self._moves, name, "move"):
            with located(place):
                time, base, *rest = at_least(2, words, "a time and a pose")
                settings = [word for word in rest if not word.startswith("!")]
                events = tuple(word[1:] for word in rest if word.startswith("!"))
                pose = look_up(self._poses | own_poses, base, "pose").amended(settings)
                if moments and float(time) <= moments[-1].time:
                    raise ValueError("keys go in time order")
                moments.append(Moment(float(time), pose, events))
        if not moments:
            raise ValueError(f"the move '{name}' has no keys")
        return moments


def hand_grid(name: str) -> Grid:
    """One of the typed hands of hands.txt."""
    return look_up(_hands(), name, "hand")


@functools.cache
def _hands() -> dict[str, Grid]:
    return read_grids(FOLDER / "hands.txt")


def _parse_like(example: object, text: str) -> object:
    """Reads a value of the example's type; the members of a tuple are parted by commas."""
    if not isinstance(example, tuple):
        return type(example)(text)
    words = text.split(",")
    if not 2 <= len(words) <= len(example):
        raise ValueError(f"'{text}' has the wrong number of values")
    values = [type(member)(word) for member, word in zip(example, words)]
    return type(example)(*values) if isinstance(example, (Arm, Leg)) else tuple(values)
