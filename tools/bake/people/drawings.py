"""Draws the parts of a body at the angles at which a pose holds them.

Turning a finished picture would break its pixels up. So each part is drawn afresh for every key, and its
attachment is turned back by the same angle: only between two keys is anything seen askew.
"""

from typing import NamedTuple

import numpy as np

from tools.source import look_up

from ..masks import Mask, pixel_centres
from ..picture import Picture
from .moves import Pose, hand_grid
from .person import Build, Costume
from .rig import PALM, Joint, hip_height, turned

CENTRE = 56  # Of the canvas, where the part's joint lies.

_LIMBS = {"arm": 10, "forearm": 10, "thigh": 14, "shin": 14}  # With the lengths at which they are drawn.
_UPPER_LIMBS = {"forearm": "arm", "shin": "thigh"}
_SEAM_RADIUS = 9
_BACKWARDS = -20  # A forearm that points further back than this shows the other side of its hand.
_CROUCHING = 0.85  # Below this share of the standing height, long clothes spread on the ground.
_HAND_LEGEND = {"h": "$glove $skin", "H": "$glove-1 $skin-1"}


class View(NamedTuple):
    """All that decides how a part looks in a pose."""

    part: str
    angle: int = 0
    upper_angle: int = 0
    hand: str = ""
    foot: int = 0
    squash: float = 1
    shaded: bool = False


def view_of(part: str, bone: str, build: Build, pose: Pose, joints: dict[str, Joint]) -> View:
    """How a pose holds a part."""
    angle = joints[bone].angle
    far = bone.endswith("_far")
    if part == "forearm":
        arm = pose.far if far else pose.near
        return View(part, angle, arm.upper, hand=arm.hand)
    if part == "shin":
        leg = pose.far_leg if far else pose.near_leg
        return View(part, angle, leg.upper, foot=leg.foot, shaded=far)
    if part in ("skirt", "cape"):
        standing, height = hip_height(build, Pose()), hip_height(build, pose)
        above_hips = build.torso if part == "cape" else 0
        if height < standing * _CROUCHING:
            return View(part, angle, squash=round((height + above_hips + 2) / (standing + above_hips), 1))
    return View(part, angle, shaded=far and part == "thigh")


def draw(view: View, build: Build, costume: Costume) -> Picture:
    """A part of a costume in one view, with its joint at the centre of the canvas."""
    picture = _canvas()
    if view.part == "forearm":
        _stamp_hand(picture, view, build, costume)
    elif view.part == "shin":
        x, y = map(round, turned(0, build.shin, view.angle))
        _paint(picture, costume, "foot", f"translate({x} {y}) rotate({view.foot}) scale({build.girth ** 0.5} 1)")
    _paint(picture, costume, view.part, _transform(view, build))
    if view.shaded:
        picture.step[picture.mask & (picture.step > 2)] -= 1
    if costume.pieces[view.part].element.attributes.get("data-outline") == "none":
        return picture
    return picture.outline(_seam(view, build, costume) if view.part in _UPPER_LIMBS else None)


def _canvas() -> Picture:
    return Picture(2 * CENTRE, 2 * CENTRE)


def _paint(picture: Picture, costume: Costume, part: str, transform: str) -> None:
    drawing, element = look_up(costume.pieces, part, "part")
    drawing.paint(picture, element, f"translate({CENTRE} {CENTRE}) {transform}", swaps=costume.colours.swaps)


def _transform(view: View, build: Build) -> str:
    if view.part in _LIMBS:
        return f"rotate({view.angle}) scale({build.girth} {getattr(build, view.part) / _LIMBS[view.part]})"
    return f"rotate({view.angle}) scale({1 + (1 - view.squash) / 2} {view.squash})"


def _seam(view: View, build: Build, costume: Costume) -> Mask:
    """Where a lower limb lies on its upper one near the joint; an outline there would cut the limb in two."""
    upper = View(_UPPER_LIMBS[view.part], view.upper_angle)
    x, y = map(round, turned(0, getattr(build, upper.part), upper.angle))
    picture = _canvas()
    _paint(picture, costume, upper.part, f"translate({-x} {-y}) {_transform(upper, build)}")
    columns, rows = pixel_centres(picture.width, picture.height)
    along_x, along_y = turned(0, 1, view.angle)
    behind_joint = (columns - CENTRE) * along_x + (rows - CENTRE) * along_y < 2
    return picture.mask & behind_joint & (np.hypot(columns - CENTRE, rows - CENTRE) < _SEAM_RADIUS * build.girth)


def _stamp_hand(picture: Picture, view: View, build: Build, costume: Costume) -> None:
    """Hands are typed level and slanting, and turned by quarters to the nearest of eight directions."""
    backwards = view.angle < _BACKWARDS
    eighths = round((-view.angle if backwards else view.angle) / 45) - 2  # Clockwise from pointing left.
    name = view.hand + ("_slant" if eighths % 2 else "")
    hand = hand_grid(name).picture(costume.colours.legend(_HAND_LEGEND)).turned(-(eighths // 2))
    x, y = turned(0, build.forearm + PALM, view.angle)
    corner = round(CENTRE + x - hand.width / 2), round(CENTRE + y - hand.height / 2)
    picture.blit(hand.flipped() if backwards else hand, *corner)
