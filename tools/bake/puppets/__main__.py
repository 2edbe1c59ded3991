"""Bakes single species and gods."""

from .. import command
from . import bake_puppet, sources

command.run(__package__, __doc__, sources(), bake_puppet)
