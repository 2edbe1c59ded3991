"""The two masses of leaves that frame the outdoor backdrops."""

from ...picture import Picture
from ..foliage import clump
from ..sheet import flat

_FROND = "M0 0C8-13 28-13 39 7L33 1L32 7L27-1L25 5L21-3L18 4L15-3L11 3L9-2L5 3Z"
_RIB = "M2-2Q20-15 36 3"

# Each frond's turn in degrees, its size and its step, from the back to the front.
_FRONDS = ((-48, 0.6, 2), (58, 0.7, 1), (-20, 0.85, 3), (30, 0.9, 2), (4, 0.98, 3))


def broadleaf() -> Picture:
    """A mass of large leaves, 5 x 3 tiles."""
    crown = flat(None, 5, 3)
    lobes = (((40, 29), (25, 13), (0, 2)), ((19, 24), (14, 11), (0, 3)), ((61, 25), (14, 11), (0, 2)),
             ((39, 16), (21, 11), (1, 4)))
    for seed, (centre, radii, steps) in enumerate(lobes):
        clump(crown, centre, radii, steps, 8, seed)
    return crown


def palm() -> Picture:
    """A palm's fronds and coconuts, 5 x 3 tiles."""
    crown = flat(None, 5, 3).path("M37 22h6l1 26h-8Z", "wood2")
    for turn, size, step in _FRONDS:
        for side in (1, -1):
            placed = f'transform="translate(40 22) scale({side * size} {size}) rotate({turn + 3 * side})"'
            crown.draw(f'<path {placed} d="{_FROND}"/>', f"leaf{step + (side < 0)} line")
            crown.draw(f'<path {placed} d="{_RIB}" fill="none" stroke="#000" stroke-width="2"/>', "light in")
    for x, y in ((36, 27), (44, 27), (40, 30)):
        crown.draw(f'<circle cx="{x}" cy="{y}" r="3.4"/>', "gold2 h1 line")
    return crown.outline()
