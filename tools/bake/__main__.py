"""Bakes art/ into media/, a group at a time."""

from . import command, figures, fonts, gui, people, puppets, tilesets

GROUPS = {"tilesets": tilesets, "puppets": puppets, "fonts": fonts, "gui": gui, "people": people, "figures": figures}

command.run(__package__, __doc__, GROUPS, lambda group: group.bake())
