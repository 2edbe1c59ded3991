"""Composes faces from the typed eyes, brows, noses, mouths and marks of features.txt."""

import functools

from tools.source import at_least, located, look_up, read_lines

from ..grids import Grid, read_grids
from ..picture import Picture
from .person import FOLDER, Person

CORNER = (-13, -20)  # Of a face's picture, from the top of the neck.

_SIZE = (24, 22)
_MARK_ROW, _EYES_ROW, _NOSE_ROW, _MOUTH_ROW = 1, 6, 10, 14
_EYES_HEIGHT = 7
_EYE_COLUMNS = ((0, 6), (10, 8))  # Each eye's left edge and width.
_UNBLINKING = ("shut", "happy", "squeeze", "glow")
_LEGEND = {
    "L": "$lash", "i": "$iris-1", "j": "$iris", "l": "$iris+2", "b": "$brow $hair-3", "B": "$bushy",
    "s": "$skin-1", "n": "$skin-2", "h": "$skin+1",
}
_OPTIONAL_LEGEND = {"r": "$lip", "p": "$blush", "K": "$lid"}


def face(person: Person, expression: str) -> Picture:
    """An expression of expressions.txt, in the features and colours of one person."""
    return _composed(person, *_features_of(person, expression))


def eyelids(person: Person, expression: str, bare_face: Picture) -> Picture:
    """What a blink lays over a face: patches of the bare head, and the face again with its eyes shut."""
    eyes, *others = _features_of(person, expression)
    lids = Picture(*_SIZE)
    if eyes in _UNBLINKING:
        return lids
    for left, width in _EYE_COLUMNS:
        lids.blit(bare_face.cropped(left, _EYES_ROW, width, _EYES_HEIGHT), left, _EYES_ROW)
    return lids.blit(_composed(person, "shut", *others))


def _features_of(person: Person, expression: str) -> list[str]:
    return look_up(_expressions(), expression, "expression")


def _composed(person: Person, eyes: str, brows: str, mouth: str, *marks: str) -> Picture:
    jaw = int(person.trait("jaw", "0"))
    picture = Picture(*_SIZE)
    picture.blit(_feature(person, f"{person.trait('eyes')}_{eyes}"), 0, _EYES_ROW)
    picture.blit(_feature(person, f"brow_{brows}"))
    picture.blit(_feature(person, f"nose_{person.trait('nose')}"), 0, _NOSE_ROW + jaw // 2)
    picture.blit(_feature(person, f"mouth_{mouth}"), 0, _MOUTH_ROW + jaw)
    for mark in marks:
        picture.blit(_feature(person, f"mark_{mark}"), 0, _MARK_ROW)
    return picture


def _feature(person: Person, name: str) -> Picture:
    given = {letter: role for letter, role in _OPTIONAL_LEGEND.items() if role in person.colours.swaps}
    return look_up(_features(), name, "feature").picture(person.colours.legend(_LEGEND | given))


@functools.cache
def _features() -> dict[str, Grid]:
    return read_grids(FOLDER / "features.txt")


@functools.cache
def _expressions() -> dict[str, list[str]]:
    table = {}
    for place, line in read_lines(FOLDER / "expressions.txt"):
        with located(place):
            name, *features = at_least(4, line.split(), "a name, eyes, brows and a mouth")
        table[name] = features
    return table
