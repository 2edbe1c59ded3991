"""The puppet baker, and the puppets that are one drawing each: the species and the gods. See docs/puppets.md."""

from pathlib import Path

from ..paths import ART
from .export import write
from .model import DEFAULT_SKIN
from .motion import animate
from .parts import read_puppet

_FOLDERS = (ART / "puppets" / "species", ART / "puppets" / "gods")


def sources() -> dict[str, Path]:
    """Each puppet's drawing, by the puppet's name."""
    return {path.stem: path for folder in _FOLDERS for path in sorted(folder.glob("*.svg"))}


def bake_puppet(path: Path) -> None:
    """Bakes a drawing with the .motion file beside it."""
    puppet = read_puppet(path)
    # The game falls back on the default skin when it is asked for one that the puppet lacks.
    if not puppet.skins[DEFAULT_SKIN]:
        first = next(name for name in puppet.skins if name != DEFAULT_SKIN)
        puppet.skins[DEFAULT_SKIN], puppet.skins[first] = puppet.skins[first], {}
    animate(puppet, path.with_suffix(".motion"))
    write(puppet)


def bake() -> None:
    """Writes every species' and every god's puppet."""
    for path in sources().values():
        bake_puppet(path)
