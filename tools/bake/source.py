"""Reading source files, and saying where one is at fault."""

from collections.abc import Iterator
from contextlib import contextmanager
from pathlib import Path

from .paths import ROOT


class SourceError(Exception):
    """A source that cannot be baked. It prints as `file:line: reason`, as a compiler's errors do."""

    def __init__(self, path: Path, line: int, reason: str) -> None:
        shown = path.relative_to(ROOT) if path.is_relative_to(ROOT) else path
        super().__init__(f"{shown}:{line}: {reason}")
        self.path = path
        self.line = line


@contextmanager
def located(path: Path, line: int) -> Iterator[None]:
    """Blames a line for any ValueError raised inside, so that parsers need not know where their text is from."""
    try:
        yield
    except ValueError as error:
        raise SourceError(path, line, str(error)) from error


def read_text(path: Path) -> str:
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise SourceError(path, 1, f"cannot be read: {error}") from error


def read_lines(path: Path) -> Iterator[tuple[int, str]]:
    """The numbered lines of a text source, less blank ones and comments (a `#` alone or before a space)."""
    for number, line in enumerate(read_text(path).splitlines(), start=1):
        if line.split()[:1] not in ([], ["#"]):
            yield number, line.rstrip()
