"""A puppet as the baker holds it: bones, slots, skins and animations.

Positions are in puppet space (origin between the feet, y down, set-up pose). They become relative to
their bones only on export, so that parts from different drawings can be put together without sums.
"""

from __future__ import annotations

from dataclasses import dataclass, field

from ..picture import Picture

DEFAULT_SKIN = "default"

Point = tuple[int, int]


@dataclass(frozen=True)
class Bone:
    """A joint. An upright one follows its parent's position but not its rotation."""

    name: str
    parent: str | None = None
    pivot: Point = (0, 0)
    upright: bool = False


@dataclass(frozen=True)
class Slot:
    """A place in the drawing order, and the attachment that it shows in the set-up pose."""

    name: str
    bone: str
    attachment: str | None = None


@dataclass(frozen=True)
class Attachment:
    """A picture and the position of its top-left corner. Empty margins are trimmed on export.

    `rotation` turns the picture about its bone, in degrees clockwise.
    """

    picture: Picture
    corner: Point
    rotation: int = 0


@dataclass(frozen=True)
class Key:
    """The values of a timeline at one time, and the easing towards the next key."""

    time: float
    values: tuple[float | str | None, ...]
    easing: str = "linear"


Timelines = dict[str, dict[str, list[Key]]]
"""Keys by bone or slot, then by the timeline's name in the baked file."""


@dataclass
class Animation:
    """Timelines and events over a number of seconds."""

    duration: float
    bones: Timelines = field(default_factory=dict)
    slots: Timelines = field(default_factory=dict)
    events: list[tuple[float, str]] = field(default_factory=list)


Skin = dict[tuple[str, str], Attachment]
"""Attachments by slot and attachment name."""


@dataclass
class Puppet:
    """Everything that one puppet's three baked files hold. Slots are listed back to front."""

    name: str
    bones: dict[str, Bone] = field(default_factory=lambda: {"root": Bone("root")})
    slots: dict[str, Slot] = field(default_factory=dict)
    skins: dict[str, Skin] = field(default_factory=lambda: {DEFAULT_SKIN: {}})
    animations: dict[str, Animation] = field(default_factory=dict)

    def add_bone(self, bone: Bone) -> None:
        """Adds or replaces a bone; its parent may be added later."""
        self.bones[bone.name] = bone

    def add_slot(self, slot: Slot) -> None:
        """Adds a slot in front of the others, or replaces one where it stands."""
        self.slots[slot.name] = slot

    def attach(self, slot: str, name: str, attachment: Attachment, skin: str = DEFAULT_SKIN) -> None:
        """Gives a slot a picture in one skin."""
        self.skins.setdefault(skin, {})[slot, name] = attachment

    def bones_in_order(self) -> list[Bone]:
        """The bones, each after its parent."""
        ordered = [bone for bone in self.bones.values() if bone.parent is None]
        for parent in ordered:
            ordered.extend(bone for bone in self.bones.values() if bone.parent == parent.name)
        if len(ordered) < len(self.bones):
            loose = ", ".join(name for name, bone in self.bones.items() if bone not in ordered)
            raise ValueError(f"these bones do not hang from the root: {loose}")
        return ordered
