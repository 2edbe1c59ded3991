"""The eleven tilesets, one module each. docs/tilesets.md says what every tile and prop depicts."""

from ..atlas import write_png
from ..paths import INCLUDE
from ..sheets import write_contact_sheet
from . import backdrops, dream, field, forest, interior, mairnl, modern, nexus, sanctuary, temple, world_map

# In the order of the game's tileset table.
TILESETS = (field, dream, modern, nexus, interior, world_map, forest, backdrops, sanctuary, temple, mairnl)


def bake() -> None:
    """Writes every sheet, and the backdrops' maps."""
    pictures = {f"tileset_{index}": module.draw().picture for index, module in enumerate(TILESETS)}
    for name, picture in pictures.items():
        write_png(INCLUDE / "tilesets" / f"{name}.png", picture.image())
    backdrops.write_maps()
    write_contact_sheet("tilesets", pictures, zoom=2, width=2000)
