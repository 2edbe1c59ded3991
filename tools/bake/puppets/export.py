"""Writes a puppet's skeleton and atlas in the formats of docs/asset-formats.md."""

import json

from ..atlas import write_atlas, write_text
from ..paths import INCLUDE
from ..picture import Picture
from .model import Animation, Bone, Key, Puppet, Slot, Timelines

PUPPETS_FOLDER = INCLUDE / "puppets"

_DECIMALS = 3


def write(puppet: Puppet) -> None:
    """Writes the .json, .xml and .png that bear the puppet's name."""
    pictures: dict[str, Picture] = {}
    skeleton = {
        "bones": [_bone(puppet, bone) for bone in puppet.bones_in_order()],
        "slots": [_slot(slot) for slot in puppet.slots.values()],
        "skins": {skin: _skin(puppet, skin, pictures) for skin in puppet.skins},
        "animations": {name: _animation(animation) for name, animation in puppet.animations.items()},
    }
    write_atlas(PUPPETS_FOLDER / puppet.name, pictures)
    write_text(PUPPETS_FOLDER / f"{puppet.name}.json", json.dumps(skeleton, separators=(",", ":")) + "\n")


def _bone(puppet: Puppet, bone: Bone) -> dict:
    parent_x, parent_y = puppet.bones[bone.parent].pivot if bone.parent else (0, 0)
    return _without_defaults(
        name=bone.name, parent=bone.parent, x=bone.pivot[0] - parent_x, y=bone.pivot[1] - parent_y, upright=bone.upright
    )


def _slot(slot: Slot) -> dict:
    return _without_defaults(name=slot.name, bone=slot.bone, attachment=slot.attachment)


def _skin(puppet: Puppet, skin: str, pictures: dict[str, Picture]) -> dict:
    """Describes a skin, and adds its trimmed pictures to `pictures`."""
    slots: dict[str, dict] = {}
    for (slot, name), attachment in puppet.skins[skin].items():
        image = f"{skin}/{slot}/{name}"
        pictures[image], margin_x, margin_y = attachment.picture.trimmed()
        pivot_x, pivot_y = puppet.bones[puppet.slots[slot].bone].pivot
        x, y = attachment.corner[0] + margin_x - pivot_x, attachment.corner[1] + margin_y - pivot_y
        turn = _without_defaults(rotation=attachment.rotation)
        slots.setdefault(slot, {})[name] = {"image": image, "x": x, "y": y, **turn}
    return slots


def _animation(animation: Animation) -> dict:
    return _without_defaults(
        duration=_short(animation.duration),
        bones=_timelines(animation.bones),
        slots=_timelines(animation.slots),
        events=[[_short(time), name] for time, name in animation.events],
    )


def _timelines(timelines: Timelines) -> dict:
    return {
        target: {kind: [_key(key, last=key is keys[-1]) for key in keys] for kind, keys in kinds.items()}
        for target, kinds in timelines.items()
    }


def _key(key: Key, last: bool) -> list:
    easing = [] if last or key.easing == "linear" else [key.easing]
    return [_short(key.time), *map(_short, key.values), *easing]


def _short(value: float | str | None) -> float | str | None:
    """A number without needless digits; anything else as it is."""
    if not isinstance(value, float):
        return value
    rounded = round(value, _DECIMALS)
    return int(rounded) if rounded.is_integer() else rounded


def _without_defaults(**fields: object) -> dict:
    return {name: value for name, value in fields.items() if value}
