"""The four bitmap fonts, from the glyphs typed in art/fonts/. The GUI's pictures are lettered with them too."""

import functools
import string
from dataclasses import dataclass, replace

from .atlas import pack, write_png, write_text
from .grids import load_grids
from .masks import border, shift
from .paths import ART, INCLUDE
from .picture import Picture
from .sheets import write_contact_sheet

LETTER_GAP = 1
ICON_GAP = 2  # An icon usually leads a name, with no space between.
RUNES = "ÓÔÕÖØÙÚÛÜÝèÞß"

_TITLE_BASELINE_DROP = 2  # The title font's capitals are this much taller than the standard ones.
_HALO = "grey6/18"
_SPECIMEN = ("Sphinx of black quartz, judge my vow! “It’s a fine, dozy thread…” — Enki",
             "The quick brown fox jumps over the lazy dog; Mum Won't You Have A Tea?")


@dataclass(frozen=True)
class Glyph:
    """A picture, how far it moves the pen, and where it lies from the pen at the top of the line."""

    picture: Picture
    advance: int
    x: int = 0
    y: int = 0


@dataclass(frozen=True)
class Font:
    """Glyphs by character, and the width of a space."""

    name: str
    space: int
    glyphs: dict[str, Glyph]

    def render(self, text: str) -> Picture:
        """A line of text, in white, as wide as its ink."""
        placed, pen = [], 0
        for character in text:
            if character == " ":
                pen += self.space
            elif character in self.glyphs:
                placed.append((self.glyphs[character], pen))
                pen += self.glyphs[character].advance
            else:
                raise ValueError(f"{self.name} has no '{character}'")
        if not placed:
            raise ValueError("there is no text to letter")
        line = Picture(max(x + glyph.x + glyph.picture.width for glyph, x in placed),
                       max(glyph.y + glyph.picture.height for glyph, _ in placed))
        for glyph, x in placed:
            line.blit(glyph.picture, x + glyph.x, glyph.y)
        return line


@functools.cache
def standard_font() -> Font:
    """The font of all ordinary text, with the icons."""
    return Font("VeyrholmFont", 3, _letters("standard") | _icons())


@functools.cache
def title_font() -> Font:
    """Tall capitals of its own, over small capitals and signs that are the standard ones made bold."""
    bold = {character: _emboldened(glyph) for character, glyph in _letters("standard").items()}
    small_capitals = {letter: bold[letter.upper()] for letter in string.ascii_lowercase}
    lowered = _lowered(bold | small_capitals, _TITLE_BASELINE_DROP)
    quotes = {character: bold[character] for character in "‘“”`^°"}
    icons = _lowered(_icons(), _TITLE_BASELINE_DROP // 2)
    return Font("TitleFont", 4, lowered | quotes | icons | _letters("title"))


def divine_fonts() -> tuple[Font, Font]:
    """A god's words, and the same with a halo: the game lays the one over the other and makes the halo pulse."""
    plain = standard_font().glyphs | _letters("divine")
    glowing = {character: _haloed(glyph) for character, glyph in plain.items()}
    return Font("ViduroVezovIrezu2", 3, plain), Font("ViduroVezovIrezu", 3, glowing)


def bake() -> None:
    """Writes each font and a sheet of specimens."""
    specimens = {}
    for font in (standard_font(), title_font(), *divine_fonts()):
        _write(font)
        characters = "".join(sorted(font.glyphs))
        for number, line in enumerate((*_SPECIMEN, characters[:64], characters[64:])):
            specimens[f"{font.name} {number}"] = font.render(line)
    write_contact_sheet("fonts", specimens, background="#4a4a5e")


def _letters(source: str) -> dict[str, Glyph]:
    pictures = load_grids(ART / "fonts" / f"{source}.txt")
    return {character: Glyph(picture, picture.width + LETTER_GAP) for character, picture in pictures.items()}


def _icons() -> dict[str, Glyph]:
    return {character: glyph if character in RUNES else replace(glyph, advance=glyph.picture.width + ICON_GAP)
            for character, glyph in _letters("icons").items()}


def _lowered(glyphs: dict[str, Glyph], rows: int) -> dict[str, Glyph]:
    return {character: replace(glyph, y=glyph.y + rows) for character, glyph in glyphs.items()}


def _emboldened(glyph: Glyph) -> Glyph:
    """Thickens strokes to the right, except where that would close a gap."""
    picture = glyph.picture.cropped(0, 0, glyph.picture.width + 1, glyph.picture.height)
    ink = picture.mask
    return Glyph(picture.set(shift(ink, 1, 0) & ~shift(ink, -1, 0), "grey6"), glyph.advance + 1)


def _haloed(glyph: Glyph) -> Glyph:
    picture = glyph.picture.padded(1)
    return Glyph(picture.set(border(picture.mask), _HALO), glyph.advance, glyph.x - 1, glyph.y - 1)


def _write(font: Font) -> None:
    trimmed = {character: glyph.picture.trimmed() for character, glyph in font.glyphs.items()}
    sheet, regions = pack({character: picture for character, (picture, _, _) in trimmed.items()})
    lines = [f'<font name="{font.name}" imagePath="{font.name}.png">',
             f'  <glyph code="32" x="0" y="0" width="0" height="0" xOffset="0" yOffset="0" advance="{font.space}"/>']
    for character, region in regions.items():
        glyph, (_, left, top) = font.glyphs[character], trimmed[character]
        lines.append(f'  <glyph code="{ord(character)}" {region.attributes()} '
                     f'xOffset="{glyph.x + left}" yOffset="{glyph.y + top}" advance="{glyph.advance}"/>')
    lines.append("</font>")
    write_png(INCLUDE / "fonts" / f"{font.name}.png", sheet)
    write_text(INCLUDE / "fonts" / f"{font.name}.fnt", "\n".join(lines) + "\n")
