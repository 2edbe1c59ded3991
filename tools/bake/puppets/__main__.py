"""Bakes single puppets: `python3 -m tools.bake.puppets leafish god`."""

import argparse
import sys

from ..source import SourceError
from . import bake_puppet, sources


def main() -> int:
    drawings = sources()
    parser = argparse.ArgumentParser(prog="python3 -m tools.bake.puppets", description="Bakes species and gods.")
    parser.add_argument("names", nargs="+", metavar="name", choices=drawings)
    try:
        for name in parser.parse_args().names:
            bake_puppet(drawings[name])
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
