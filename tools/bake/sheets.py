"""Contact sheets: enlarged, captioned pictures in build/sheets/, for judging the art by eye."""

from collections.abc import Iterable, Mapping

from PIL import Image, ImageDraw, ImageFont

from .atlas import write_png
from .paths import SHEETS
from .picture import Picture

_BACKGROUND = "#6b7a8f"
_MARGIN = 8
_CAPTION_HEIGHT = 12


def write_contact_sheet(name: str, pictures: Mapping[str, Picture], zoom: int = 3, width: int = 1600,
                        background: str = _BACKGROUND) -> None:
    """Writes build/sheets/`name`.png."""
    images = [(caption, picture.image()) for caption, picture in pictures.items()]
    write_png(SHEETS / f"{name}.png", contact_sheet(images, zoom, width, background))


def contact_sheet(images: Iterable[tuple[str, Image.Image]], zoom: int, width: int,
                  background: str = _BACKGROUND) -> Image.Image:
    """Sets captioned images out like words on a page."""
    font = ImageFont.load_default()
    cells = []
    x, y, bottom, right = _MARGIN, _MARGIN, _MARGIN, _MARGIN
    for caption, image in images:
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
    return sheet
