"""Tileset 7: the pieces of the battle backdrops."""

from .sheet import Sheet


def draw() -> Sheet:
    return Sheet(prop_rows=8)
