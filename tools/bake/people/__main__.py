"""Bakes only the people that are named: `python3 -m tools.bake.people enki ola`."""

import argparse
import sys

from ..source import SourceError
from . import bake_person, sources

parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("people", nargs="+", choices=sources())
try:
    for name in parser.parse_args().people:
        bake_person(sources()[name])
except SourceError as error:
    sys.exit(str(error))
