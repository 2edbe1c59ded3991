"""Builds a puppet's bones, slots and skins from a drawing. docs/puppets.md lists the attributes."""

from pathlib import Path

from tools.source import located

from ..svg import Drawing, Swaps
from .model import DEFAULT_SKIN, Attachment, Bone, Puppet, Slot


def read_puppet(path: Path) -> Puppet:
    """The puppet that one drawing holds, in each of the skins that it names, without animations."""
    drawing = Drawing(path)
    puppet = Puppet(path.stem)
    _add_rig(puppet, drawing)
    for skin in drawing.root.attributes.get("data-skins", "").split() or [DEFAULT_SKIN]:
        swaps = drawing.root.pairs(f"data-swap-{skin}")
        if any(old == new for old, new in swaps.items()):
            raise drawing.root.error(f"'data-swap-{skin}' needs words such as leaf=gold or red3=plum2")
        _add_skin(puppet, drawing, skin, swaps)
    return puppet


def _add_rig(puppet: Puppet, drawing: Drawing) -> None:
    """Adds a bone for each group with a pivot, and a slot for each that draws something in no other's slot."""
    for name, group in drawing.groups.items():
        attributes = group.attributes
        if "data-pivot" in attributes:
            x, y = map(round, group.numbers("data-pivot", 2))
            puppet.add_bone(Bone(name, attributes.get("data-parent", "root"), (x, y), "data-upright" in attributes))
        if group.children and "data-slot" not in attributes:
            bone = name if "data-pivot" in attributes else attributes.get("data-parent", "root")
            shown = None if "data-hidden" in attributes else attributes.get("data-name", name)
            puppet.add_slot(Slot(name, bone, shown))
    for group in drawing.groups.values():
        for attribute, known in (("data-parent", puppet.bones), ("data-slot", puppet.slots)):
            if attribute in group.attributes and group.attributes[attribute] not in known:
                raise group.error(f"{attribute} names '{group.attributes[attribute]}', which does not exist")
    with located(drawing.root.place):
        puppet.bones_in_order()  # Fails where parents run in a ring.


def _add_skin(puppet: Puppet, drawing: Drawing, skin: str, swaps: Swaps) -> None:
    """Bakes the groups that belong to a skin. Of two with the same slot and name, the later holds."""
    for name, group in drawing.groups.items():
        attributes = group.attributes
        if group.children and skin in attributes.get("data-skin", skin).split():
            attachment = Attachment(drawing.bake(group, swaps), (drawing.left, drawing.top))
            puppet.attach(attributes.get("data-slot", name), attributes.get("data-name", name), attachment, skin)
