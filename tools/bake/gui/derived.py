"""GUI pictures that are made from others."""

from collections.abc import Mapping

from ..fonts import title_font
from ..picture import Picture
from .light import glowing

_HEART_GLOW_MARGIN = 3
_DIGIT_SIZE = (8, 14)
_DIGIT_TOP = 4  # Level with the sentiment's icon beside the number.
_DIGIT_RAMPS = {"fnh": "vigour", "fnd": "gold"}
_DIGIT_ROW_STEPS = (6, 6, 6, 5, 5, 5, 4, 4, 4)


def outlined_icon(picture: Picture, side: int) -> Picture:
    """A typed icon in the middle of a square."""
    return Picture(side, side).blit(picture, (side - picture.width) // 2, (side - picture.height) // 2).outline()


def glowing_hearts(pictures: Mapping[str, Picture]) -> dict[str, Picture]:
    """Each heart as it looks while a mood is in force."""
    return {f"{name}_glow": glowing(picture.padded(_HEART_GLOW_MARGIN), "grey6", 1.3)
            for name, picture in pictures.items() if name.startswith("heart")}


def battle_digits() -> dict[str, Picture]:
    """The numbers that bounce over a combatant: green for healing, gold for the rest."""
    width, height = _DIGIT_SIZE
    digits = {}
    for prefix, ramp in _DIGIT_RAMPS.items():
        for digit in "0123456789":
            figure = title_font().render(digit).recoloured({"grey": ramp})
            figure.step[:] = [[step] for step in _DIGIT_ROW_STEPS]
            cell = Picture(width, height).blit(figure, (width - figure.width) // 2, _DIGIT_TOP)
            digits[prefix + digit] = cell.outline(paint="ink1")
    return digits
