"""The baker's tests, which the build target `art` runs."""

import random
import string
import tempfile
import unittest
from pathlib import Path

from tools.bake.atlas import pack
from tools.bake.fonts import divine_fonts, standard_font, title_font
from tools.bake.grids import load_grids
from tools.bake.gui.drawing import GuiDrawing
from tools.bake.palette import Palette
from tools.bake.people.moves import Moves
from tools.bake.picture import Picture
from tools.bake.puppets.model import Puppet
from tools.bake.puppets.motion import animate
from tools.bake.svg import load_pictures
from tools.source import SourceError


def drawing(body: str) -> str:
    """A file in which the body is on line 3."""
    return f'<svg viewBox="0 0 8 8">\n<g id="part">\n{body}\n</g>\n</svg>'


def load_gui(path: Path) -> dict[str, Picture]:
    return GuiDrawing(path, {}).pictures()


def load_motion(path: Path) -> None:
    animate(Puppet("bare"), path)


class BakerTest(unittest.TestCase):
    def source(self, text: str) -> Path:
        path = Path(self.enterContext(tempfile.TemporaryDirectory())) / "source"
        path.write_text(text, encoding="utf-8")
        return path

    def test_a_faulty_source_is_blamed_by_file_and_line(self) -> None:
        ramp = "sky" + " 112233" * 7
        cases = [
            (Palette, f"# Ramps.\n{ramp}\n{ramp}", "already a ramp"),
            (Palette, f"{ramp}\n\nsea 112233", "7 colours"),
            (load_grids, "@ x=teal3\n= dot\nxy", "'y' is not in the legend"),
            (load_grids, "@ x=teal3\n= dot\nx x", "more grids"),
            (load_grids, "\n\n@ x=teal9", "not a colour"),
            (load_pictures, drawing('<rect class="mauve3" width="2" height="2"/>'), "no ramp 'mauve'"),
            (load_pictures, drawing('<rect class="teal3 in" width="2" height="2"/>'), "filled shape"),
            (load_pictures, drawing('<use href="#missing"/>'), "no id 'missing'"),
            (load_pictures, drawing('<use href="lost.svg#leaf"/>'), "no file 'lost.svg'"),
            (load_pictures, drawing('<use href="#part"/>'), "leads back"),
            (load_pictures, drawing('<path class="teal3" d="M0 0h4w4Z"/>'), "not a valid d"),
            (load_pictures, drawing('<g transform="rotat(4)"/>'), "not a valid transform"),
            (load_pictures, drawing("<rect class=teal3/>"), "not well-formed"),
            (load_gui, drawing('<text class="teal3">Ω</text>'), "has no 'Ω'"),
            (load_motion, "[idle 1]\n\ntail turn 4", "has no tail"),
            (load_motion, "[idle 1]\n\ninclude source", "leads back"),
            (Moves, "pose rest -\n\npose bow stoop lean=9", "no pose 'stoop'"),
            (Moves, "pose rest -\n\npose wave rest near=0,0,paw", "no hand 'paw'"),
        ]
        for load, text, reason in cases:
            with self.subTest(reason):
                path = self.source(text)
                with self.assertRaises(SourceError) as caught:
                    load(path)
                self.assertIn(f"{path}:3: ", str(caught.exception))
                self.assertIn(reason, str(caught.exception))

    def test_a_shape_is_shaded_dyed_and_outlined(self) -> None:
        shapes = '<path class="teal3 s1" d="M1 1h4v3H1Z"/><path class="red3 dye" d="M0 0h8v2H0Z"/>'
        baked = load_pictures(self.source(drawing(shapes)))["part"]
        expected = load_grids(self.source("""
            @ A=red0 a=red1 b=red2 c=red3 X=teal0 x=teal1 y=teal2 z=teal3
            = part
            .aaaA.
            acccbA
            xzzzyX
            XyyyyX
            .XXXX.
            """))["part"]
        self.assertEqual(baked.image().tobytes(), expected.cropped(0, 0, 8, 8).image().tobytes())

    def test_packing_keeps_every_picture_shares_twins_and_ignores_order(self) -> None:
        dice = random.Random(1)
        pictures = {f"p{n}": Picture(dice.randint(1, 40), dice.randint(1, 40), f"teal{n % 7}") for n in range(60)}
        pictures["twin"] = pictures["p0"].copy()
        sheet, regions = pack(pictures)
        for name, (x, y, width, height) in regions.items():
            self.assertEqual(sheet.crop((x, y, x + width, y + height)).tobytes(), pictures[name].image().tobytes())
        self.assertEqual(regions["twin"], regions["p0"])
        self.assertEqual(pack(dict(reversed(pictures.items())))[0].tobytes(), sheet.tobytes())

    def test_fonts_are_complete_and_the_divine_pair_overlays(self) -> None:
        needed = set(string.ascii_letters + string.digits + string.punctuation + "‘’“”–—…"
                     + "ÀÁÂÃÄÅÒáâãäåæ" + "ÓÔÕÖØÙÚÛÜÝèÞß" + "êëîíìàÏ")
        plain, glowing = divine_fonts()
        for font in (standard_font(), title_font(), plain, glowing):
            self.assertEqual(needed - set(font.glyphs), set(), font.name)
        for character, glyph in plain.glyphs.items():
            self.assertEqual(glyph.advance, glowing.glyphs[character].advance, character)
