"""The command line that the baker's entry points share."""

import argparse
import sys
from collections.abc import Callable, Mapping

from tools.source import SourceError, Value


def run(package: str, description: str, choices: Mapping[str, Value], bake: Callable[[Value], None]) -> None:
    """Bakes the choices that the command line names, or all of them. A faulty source ends the program."""
    parser = argparse.ArgumentParser(prog=f"python3 -m {package}", description=description)
    parser.add_argument("names", nargs="*", metavar="name", help=f"any of {', '.join(choices)}; all by default")
    names = parser.parse_args().names or list(choices)
    if unknown := [name for name in names if name not in choices]:
        parser.error(f"there is no '{unknown[0]}'")
    try:
        for name in names:
            print(f"Baking {name}")
            bake(choices[name])
    except SourceError as error:
        sys.exit(str(error))
