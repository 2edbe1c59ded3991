"""Bakes single people."""

from .. import command
from . import bake_person, sources

command.run(__package__, __doc__, sources(), bake_person)
