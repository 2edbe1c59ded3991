"""The GUI's atlas and the preloader's, from art/gui/. See docs/art.md."""

from ..atlas import write_atlas
from ..grids import load_grids
from ..paths import ART, INCLUDE, MEDIA
from ..picture import Picture
from ..sheets import write_contact_sheet
from .derived import battle_digits, glowing_hearts, outlined_icon
from .drawing import GuiDrawing

SOURCES = ART / "gui"

# Files of typed icons, with the side of the square that each icon is centred in.
ICONS = {"icons": 16, "items": 16, "forms": 16, "miasmon": 16, "hearts": 13, "sentiments": 11}

# A drawing may show any typed picture, and any picture of a drawing before it.
DRAWINGS = ("title", "menu", "talk", "battle", "field", "particles", "help")


def bake() -> None:
    """Writes both atlases, and a contact sheet for each source."""
    atlas: dict[str, Picture] = {}

    def add(sheet: str, pictures: dict[str, Picture]) -> None:
        atlas.update(pictures)
        write_contact_sheet(f"gui-{sheet}", pictures)

    for source, side in ICONS.items():
        grids = load_grids(SOURCES / f"{source}.txt")
        add(source, {name: outlined_icon(picture, side) for name, picture in grids.items()})
    add("pieces", load_grids(SOURCES / "pieces.txt"))
    add("derived", battle_digits() | glowing_hearts(atlas))
    for source in DRAWINGS:
        add(source, GuiDrawing(SOURCES / f"{source}.svg", atlas).pictures())
    write_atlas(INCLUDE / "guiSS", atlas)

    preloader = GuiDrawing(SOURCES / "preloader.svg", atlas).pictures()
    write_contact_sheet("preloader", preloader)
    write_atlas(MEDIA / "preloader" / "preloader", preloader)
