"""The command line: `python3 -m tools.bake [group ...]`, from the repository's root."""

import argparse
import importlib
import sys

from .source import SourceError

# Each group is the module or sub-package of that name, and has a function `bake()`.
GROUPS = {
    "tilesets": "the tilesets",
    "puppets": "the puppets of species and gods",
    "fonts": "the bitmap fonts",
    "gui": "the GUI and the preloader",
    "people": "the human puppets",
    "figures": "the walking figures",
}


def main() -> int:
    parser = argparse.ArgumentParser(prog="python3 -m tools.bake", description="Bakes art/ into media/.")
    parser.add_argument("groups", nargs="*", metavar="group", help=f"any of {', '.join(GROUPS)}; all by default")
    groups = parser.parse_args().groups or list(GROUPS)
    for group in groups:
        if group not in GROUPS:
            parser.error(f"unknown group '{group}'")
    try:
        for group in groups:
            print(f"Baking {GROUPS[group]}")
            importlib.import_module(f".{group}", __package__).bake()
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
