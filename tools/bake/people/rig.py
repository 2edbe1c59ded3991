"""The skeleton that all people share, and where a pose puts each of its joints."""

import math
from typing import NamedTuple

from .moves import Leg, Pose
from .person import Build

PARENTS = {
    "hips": "root", "skirt": "hips", "torso": "hips", "head": "torso", "hair": "head", "cape": "torso",
    "ribbon": "torso", "arm_far": "torso", "forearm_far": "arm_far", "held": "forearm_far", "arm_near": "torso",
    "forearm_near": "arm_near", "thigh_far": "hips", "shin_far": "thigh_far", "thigh_near": "hips",
    "shin_near": "thigh_near", "node_core": "torso", "node_head": "head",
}

PALM = 2.5  # From the wrist to the middle of the hand.

_ANKLE, _KNEE, _SEAT = 4, 4, 5  # How high each joint lies when it is the one that rests on the ground.
_SHOULDER_DROP, _CAPE_DROP = 6, 3  # Below the top of the neck.
_HAIR_ROOT, _FACE_CENTRE, _RIBBON_KNOT = (10, -22), (0, -14), (6, -5)


class Joint(NamedTuple):
    """A bone's place in puppet space, on a whole pixel, and its angle there in degrees clockwise."""

    x: int
    y: int
    angle: int = 0

    def child(self, x: float, y: float, angle: int = 0) -> "Joint":
        """The joint that lies at x, y along this one's own axes."""
        dx, dy = turned(x, y, self.angle)
        return Joint(self.x + round(dx), self.y + round(dy), angle)


def turned(x: float, y: float, degrees: float) -> tuple[float, float]:
    """A point turned clockwise about the origin."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return x * cos - y * sin, x * sin + y * cos


def hip_height(build: Build, pose: Pose) -> int:
    """How high the hips are when the lowest foot, knee or the seat is on the ground."""
    def reach(leg: Leg) -> int:
        knee = Joint(0, 0, leg.upper).child(0, build.thigh, leg.lower)
        return max(_SEAT, knee.y + _KNEE, knee.child(0, build.shin).y + _ANKLE)

    return max(reach(pose.near_leg), reach(pose.far_leg))


def place_joints(build: Build, pose: Pose) -> dict[str, Joint]:
    """Where a pose puts each bone."""
    hips = Joint(pose.shift[0], pose.shift[1] - hip_height(build, pose))
    torso = hips.child(0, pose.dip, -pose.lean)
    head = torso.child(-build.stoop, -build.torso).child(*pose.head)
    joints = {
        "root": Joint(0, 0),
        "hips": hips,
        "skirt": hips,
        "torso": torso,
        "head": head,
        "hair": head.child(*_HAIR_ROOT, -pose.sway),
        "cape": torso.child(0, _CAPE_DROP - build.torso, -pose.sway // 2),
        "ribbon": torso.child(*_RIBBON_KNOT, -pose.sway),
        "node_core": torso.child(0, -build.torso / 2),
        "node_head": head.child(*_FACE_CENTRE),
    }
    for side, sign, arm, leg in (("far", -1, pose.far, pose.far_leg), ("near", 1, pose.near, pose.near_leg)):
        shoulder = torso.child(sign * build.shoulders, _SHOULDER_DROP - build.torso, arm.upper)
        thigh = hips.child(sign * build.hips, 0, leg.upper)
        joints[f"arm_{side}"], joints[f"forearm_{side}"] = shoulder, shoulder.child(0, build.arm, arm.lower)
        joints[f"thigh_{side}"], joints[f"shin_{side}"] = thigh, thigh.child(0, build.thigh, leg.lower)
    joints["held"] = joints["forearm_far"].child(0, build.forearm + PALM, -pose.held)
    return joints
