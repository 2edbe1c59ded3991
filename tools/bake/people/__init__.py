"""The human puppets, put together from shared builds, clothes, faces and moves. See docs/people.md."""

from pathlib import Path

from ..puppets.export import write
from .assemble import assemble
from .person import FOLDER, WARDROBE, Person


def sources() -> dict[str, Path]:
    """Each person's drawing, by the puppet's name."""
    return {path.stem: path for path in sorted(FOLDER.glob("*.svg")) if path != WARDROBE}


def bake_person(path: Path) -> None:
    """Writes the puppet of one person's drawing."""
    write(assemble(Person(path)))


def bake() -> None:
    """Writes every person's puppet."""
    for path in sources().values():
        bake_person(path)
