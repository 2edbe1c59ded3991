"""Contact sheets: enlarged, captioned pictures in build/sheets/, for judging the art by eye."""

from collections.abc import Mapping

from PIL import Image, ImageDraw, ImageFont

from .atlas import write_png
from .paths import SHEETS
from .picture import Picture

_MARGIN = 8
_CAPTION_HEIGHT = 12


def write_contact_sheet(name: str, pictures: Mapping[str, Picture | Image.Image], zoom: int = 3, width: int = 1600,
                        background: str = "#6b7a8f") -> None:
    """Writes build/sheets/`name`.png, with the pictures in rows in the order given."""
    font = ImageFont.load_default()
    cells = []
    x, y, bottom, right = _MARGIN, _MARGIN, _MARGIN, _MARGIN
    for caption, picture in pictures.items():
        image = picture.image() if isinstance(picture, Picture) else picture.convert("RGBA")
        image = image.resize((image.width * zoom, image.height * zoom), Image.NEAREST)
        cell_width = max(image.width, int(font.getlength(caption))) + _MARGIN
        if x + cell_width > width and x > _MARGIN:
            x, y = _MARGIN, bottom
        cells.append((caption, image, x, y))
        x += cell_width
        right = max(right, x)
        bottom = max(bottom, y + _CAPTION_HEIGHT + image.height + _MARGIN)

    sheet = Image.new("RGBA", (right, bottom), background)
    pen = ImageDraw.Draw(sheet)
    for caption, image, x, y in cells:
        pen.text((x, y), caption, "white", font)
        sheet.alpha_composite(image, (x, y + _CAPTION_HEIGHT))
    write_png(SHEETS / f"{name}.png", sheet)
