"""What the art and sound builders share: reading a text source, and saying where one is at fault."""

from collections.abc import Iterator, Mapping
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import TypeVar

ROOT = Path(__file__).resolve().parents[1]

Value = TypeVar("Value")


@dataclass(frozen=True)
class Place:
    """A line of a source file. The first stands for the file as a whole."""

    path: Path
    line: int = 1

    def __str__(self) -> str:
        shown = self.path.resolve().relative_to(ROOT) if self.path.is_relative_to(ROOT) else self.path
        return f"{shown}:{self.line}"


class SourceError(Exception):
    """A source that cannot be built. It prints as `file:line: reason`, as a compiler's errors do."""

    def __init__(self, place: Place, reason: str) -> None:
        super().__init__(f"{place}: {reason}")


@contextmanager
def located(place: Place) -> Iterator[None]:
    """Blames a line for any ValueError raised inside, so that parsers need not know where their text is from."""
    try:
        yield
    except ValueError as error:
        raise SourceError(place, str(error)) from error


def look_up(table: Mapping[str, Value], name: str, kind: str) -> Value:
    """What a source means by a name. An unknown one is a ValueError, for `located` to blame."""
    if name not in table:
        raise ValueError(f"there is no {kind} '{name}'")
    return table[name]


def at_least(count: int, words: list[str], form: str) -> list[str]:
    """The words of a line, which must be enough for the form that it is meant to have."""
    if len(words) < count:
        raise ValueError(f"expected {form}")
    return words


def beside(path: Path, name: str) -> Path:
    """The file that one source names by its path from there."""
    named = (path.parent / name).resolve()
    if not named.is_file():
        raise ValueError(f"there is no file '{name}'")
    return named


def read_text(path: Path) -> str:
    """The whole of a source."""
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise SourceError(Place(path), f"cannot be read: {error}") from error


def read_lines(path: Path) -> Iterator[tuple[Place, str]]:
    """The stripped lines of a source, less blank ones and comments (a `#` alone or before a space)."""
    for number, line in enumerate(read_text(path).splitlines(), start=1):
        if line.split()[:1] not in ([], ["#"]):
            yield Place(path, number), line.strip()
