"""Makes a puppet of a person: the skeleton, an animation for each pose and move, and the pictures they show."""

import functools
import zlib
from dataclasses import replace
from typing import NamedTuple

from tools.source import located

from ..puppets.model import DEFAULT_SKIN, Animation, Attachment, Bone, Key, Puppet, Skin, Slot, Timelines
from . import faces
from .drawings import CENTRE, View, draw, view_of
from .moves import Moment, Moves, Pose
from .person import FOLDER, Costume, Person
from .rig import PARENTS, Joint, place_joints, turned


class Layer(NamedTuple):
    """A slot, the part that it shows and the bone that it follows."""

    slot: str
    part: str
    bone: str


# Back to front. A forearm has a slot for each depth at which a pose may hold it.
_LAYERS = [Layer(*line.split()) for line in """
    shadow              shadow   root
    halo                halo     head
    seat                seat     root
    cape                cape     cape
    back                back     torso
    hair                hair     hair
    ribbon              ribbon   ribbon
    forearm_near_back   forearm  forearm_near
    arm_far             arm      arm_far
    thigh_far           thigh    thigh_far
    shin_far            shin     shin_far
    thigh_near          thigh    thigh_near
    shin_near           shin     shin_near
    skirt               skirt    skirt
    held                held     held
    forearm_far         forearm  forearm_far
    torso               torso    torso
    head                head     head
    face                -        head
    eyelids             -        head
    mask                mask     head
    lute                lute     torso
    arm_near            arm      arm_near
    forearm_far_front   forearm  forearm_far
    forearm_near        forearm  forearm_near
    water               water    root
""".strip().splitlines()]

_ONLY_WHEN_SHOWN = ("halo", "seat", "lute", "water")
_BATTLE_MOVES = ("stepto", "stepback", "spellcast", "summon", "hit", "guard", "fall", "rise", "victory")

_BREATH_SECONDS = (1.6, 1.7, 1.8, 1.9, 2.0)  # People who stand together should not breathe in step.
_BREATHS_PER_BLINK = 2
_BLINK_AT = 0.85  # As a share of the animation.
_BLINK_SECONDS = 0.1
# The share of a breath that has gone by, how far the chest and the head have sunk, and the sway that is added.
_BREATH = ((0, 0, 0, 0), (0.4, 1, 0, 0), (0.5, 1, 1, 3), (0.82, 0, 1, 3), (0.92, 0, 0, 0))


def assemble(person: Person) -> Puppet:
    """A person's puppet. A fault with no line of its own is blamed on the drawing's root."""
    with located(person.root.place):
        return _Assembly(person).puppet


class _Assembly:
    """Animations come first and note the views that they need; only those are then drawn, in each costume."""

    def __init__(self, person: Person) -> None:
        self.puppet = Puppet(person.name)
        self._person = person
        self._rest = place_joints(person.build, Pose())
        self._views: dict[Layer, dict[View, str]] = {}
        self._faces = dict(person.faces)
        parts = {part for costume in person.costumes for part in costume.pieces}
        self._layers = [layer for layer in _LAYERS if layer.part in parts or layer.part == "-"]

        self._add_skeleton()
        self._add_animations()
        self._add_faces()
        self._add_costumes()

    def _add_skeleton(self) -> None:
        for bone, parent in PARENTS.items():
            self.puppet.add_bone(Bone(bone, parent, self._rest[bone][:2]))
        for layer in self._layers:
            self.puppet.add_slot(Slot(layer.slot, layer.bone, self._attachment(layer, Pose(), self._rest)))
        self.puppet.add_slot(Slot("face", "head", f"emote_{next(iter(self._faces))}"))

    def _add_animations(self) -> None:
        person, moves = self._person, _moves()
        for name, source in person.poses.items():
            if moves.has_move(source):
                self.puppet.animations[name] = self._animation(moves.move(source, {}), "inOut")
            else:
                self.puppet.animations[name] = self._breathing(moves.pose(source))
        if side := person.trait("battle"):
            own = {"idle": moves.pose(person.poses["idle"]), "cheer": moves.pose(person.trait("cheer"))}
            for name in _BATTLE_MOVES:
                source = f"{side}_{name}" if moves.has_move(f"{side}_{name}") else name
                self.puppet.animations[name] = self._animation(moves.move(source, own), "inOut")

    def _breathing(self, pose: Pose) -> Animation:
        """Breathing goes by whole pixels, with nothing between its keys."""
        period = _BREATH_SECONDS[zlib.crc32(self._person.name.encode()) % len(_BREATH_SECONDS)]
        moments = []
        for breath in range(_BREATHS_PER_BLINK):
            for share, chest, head, sway in _BREATH:
                sunk = replace(pose, dip=pose.dip + chest, head=(pose.head[0], pose.head[1] + head - chest),
                               sway=pose.sway + sway)
                moments.append(Moment((breath + share) * period, sunk))
        animation = self._animation([*moments, Moment(_BREATHS_PER_BLINK * period, pose)], "step")
        blink = animation.duration * _BLINK_AT
        if not pose.face:
            animation.slots["eyelids"]["alpha"] += [Key(blink, (1,), "step"), Key(blink + _BLINK_SECONDS, (0,))]
        return animation

    def _animation(self, moments: list[Moment], easing: str) -> Animation:
        animation = Animation(moments[-1].time, events=[(each.time, name) for each in moments for name in each.events])
        placed = [place_joints(self._person.build, moment.pose) for moment in moments]
        animation.bones = self._bone_timelines(moments, placed, easing)
        animation.slots = self._slot_timelines(moments, placed, easing)
        return animation

    def _bone_timelines(self, moments: list[Moment], placed: list[dict[str, Joint]], easing: str) -> Timelines:
        timelines: Timelines = {}
        for bone in PARENTS:
            offsets = [self._offset(bone, joints) for joints in placed]
            for kind, values in (("translate", slice(0, 2)), ("rotate", slice(2, 3))):
                keys = [Key(moment.time, offset[values], easing) for moment, offset in zip(moments, offsets)]
                if any(any(key.values) for key in keys):
                    timelines.setdefault(bone, {})[kind] = _without_repeats(keys, stepped=easing == "step")
        if any(moment.pose.look for moment in moments):
            keys = [Key(moment.time, (-1 if moment.pose.look else 1, 1), "step") for moment in moments]
            timelines.setdefault("head", {})["scale"] = _without_repeats(keys, stepped=True)
        return timelines

    def _slot_timelines(self, moments: list[Moment], placed: list[dict[str, Joint]], easing: str) -> Timelines:
        """A gliding part changes its picture half way between two keys, where either picture is least askew."""
        times = [moment.time for moment in moments]
        changes = times if easing == "step" else [0, *((a + b) / 2 for a, b in zip(times, times[1:]))]
        timelines: Timelines = {}
        for layer in self._layers:
            keys = [Key(time, (self._attachment(layer, moment.pose, joints),))
                    for time, moment, joints in zip(changes, moments, placed)]
            if layer.slot == "face":
                keys = [key for key in keys if key.values[0]]
            if any(key.values[0] != self.puppet.slots[layer.slot].attachment for key in keys):
                timelines[layer.slot] = {"attachment": _without_repeats(keys, stepped=True)}
        timelines["eyelids"] = {"alpha": [Key(0, (0,), "step")]}
        return timelines

    def _offset(self, bone: str, joints: dict[str, Joint]) -> tuple[float, float, int]:
        """What takes a bone from its set-up place to its place in a pose: x, y and angle."""
        joint, parent = joints[bone], joints[PARENTS[bone]]
        rest, parent_rest = self._rest[bone], self._rest[PARENTS[bone]]
        x, y = turned(joint.x - parent.x, joint.y - parent.y, -parent.angle)
        return round(x - rest.x + parent_rest.x, 2), round(y - rest.y + parent_rest.y, 2), joint.angle - parent.angle

    def _attachment(self, layer: Layer, pose: Pose, joints: dict[str, Joint]) -> str | None:
        """The name of what a slot shows in a pose. It is noted, to be drawn later."""
        if layer.slot == "face" and pose.face:
            self._faces.setdefault(pose.face, pose.face)
            return f"emote_{pose.face}"
        if not _is_shown(layer, pose):
            return None
        views = self._views.setdefault(layer, {})
        return views.setdefault(view_of(layer.part, layer.bone, self._person.build, pose, joints), str(len(views)))

    def _add_faces(self) -> None:
        for name, expression in self._faces.items():
            picture = faces.face(self._person, expression)
            self.puppet.attach("face", f"emote_{name}", Attachment(picture, self._face_corner()))

    def _add_costumes(self) -> None:
        costumes = self._person.costumes
        # The game falls back on the default skin, which it needs only for those who have a single costume.
        if len(costumes) == 1:
            self.puppet.skins[DEFAULT_SKIN] |= self._skin(costumes[0])
        for costume in costumes:
            self.puppet.skins |= dict.fromkeys(costume.names, self._skin(costume) if len(costumes) > 1 else {})

    def _skin(self, costume: Costume) -> Skin:
        build = self._person.build
        skin = {}
        for layer, views in self._views.items():
            if layer.part in costume.pieces:
                corner = self._rest[layer.bone].x - CENTRE, self._rest[layer.bone].y - CENTRE
                for view, name in views.items():
                    skin[layer.slot, name] = Attachment(draw(view, build, costume), corner, -view.angle)
        head = draw(View("head"), build, costume)
        bare_face = head.cropped(CENTRE + faces.CORNER[0], CENTRE + faces.CORNER[1], CENTRE, CENTRE)
        for name, expression in self._person.faces.items():
            lids = faces.eyelids(self._person, expression, bare_face)
            skin["eyelids", f"emote_{name}"] = Attachment(lids, self._face_corner())
        return skin

    def _face_corner(self) -> tuple[int, int]:
        return self._rest["head"].x + faces.CORNER[0], self._rest["head"].y + faces.CORNER[1]


def _is_shown(layer: Layer, pose: Pose) -> bool:
    if layer.part == "forearm":
        depth = (pose.far if layer.bone == "forearm_far" else pose.near).layer
        return layer.slot == (f"{layer.bone}_{depth}" if depth else layer.bone)
    if layer.part in _ONLY_WHEN_SHOWN:
        return layer.part == pose.show
    return layer.part not in ("-", pose.hide)


def _without_repeats(keys: list[Key], stepped: bool) -> list[Key]:
    """Drops the keys that change nothing. Where values glide, the last key of a run is needed too."""
    def is_needed(index: int) -> bool:
        neighbours = keys[index - 1:index] if stepped else keys[index - 1:index + 2]
        return index == 0 or any(key.values != keys[index].values for key in neighbours)

    return [key for index, key in enumerate(keys) if is_needed(index)]


@functools.cache
def _moves() -> Moves:
    return Moves(FOLDER / "moves.txt")
