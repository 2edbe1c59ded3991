/*
 * Fills the picker with a column of tilesets, the props of the room's tileset and its tiles.
 * Choosing a tileset writes it to the room and builds the picker again from there; choosing a tile
 * closes the picker and makes that tile the brush. Props are draggable objects rather than
 * buttons. Tiles and props are placed from one shared anchor.
 */
#include "code/editor/selectors/TileSelector.h"

#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/editor/DrawingArea.h"
#include "code/editor/Editor.h"
#include "code/editor/TileButton.h"
#include "code/field/Prop.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"

namespace nl {
namespace {

constexpr double COLUMN_WIDTH = 20;
constexpr double COLUMN_INSET = 2;
constexpr double COLUMN_PITCH = 18;
constexpr Rgb COLUMN_COLOUR = 0x333333;
/// It has a single tile, which makes no room.
constexpr int UNOFFERED_TILESET = 2;

constexpr double TILE_PITCH = Screen::TILESIZE + 1;
// The last tile in a row needs no gap after it.
constexpr double SHEET_WIDTH = Tileset::WIDTH * TILE_PITCH - 1;
constexpr double SHEET_TOP = 8;

// Measured from the anchor, below the rows of tiles that come before the architecture.
constexpr double PROPS_TOP = TILE_PITCH * Tileset::ARCHITECTURE_THRESHOLD + 10;
constexpr Point PROP_STEP{4, 32};
constexpr double RIGHT_MARGIN = 10;

} // namespace

void TileSelector::build() {
    defaultSetup();
    addTilesetColumn();
    Tileset::setupSheet(Editor::room->tileset);
    const Tileset& sheet = Tileset::TILESETS.at(Editor::room->tileset);
    // Centred on the screen and then moved right by the column's width.
    const Point anchor{COLUMN_WIDTH + (Screen::W - SHEET_WIDTH) / 2, SHEET_TOP};
    // Tall props reach up into the last row of tiles, which must stay whole.
    addProps(sheet, anchor);
    addTiles(sheet, anchor);
}

void TileSelector::addTilesetColumn() {
    make<Quad>(0, 0, COLUMN_WIDTH, Screen::H, COLUMN_COLOUR);
    for (int index = 0; index < std::ssize(Tileset::TILESETS); ++index) {
        if (index == UNOFFERED_TILESET) {
            continue;
        }
        // Placed by its index, so the tileset left out leaves a gap: index 3 stays at 2 + 18 * 3 =
        // 56.
        make<TileButton>(index, 0, Point{COLUMN_INSET, COLUMN_INSET + COLUMN_PITCH * index}, [this, index] {
            // Must come before the refresh, because build reads the tileset from the room. The
            // drawing area and the brush follow, with the tile number unchanged.
            Editor::room->tileset = Editor::tileset = index;
            refresh();
            Editor::SELF->darea->setup();
            Editor::SELF->setBrush(Editor::tile);
        });
    }
}

void TileSelector::addTiles(const Tileset& sheet, Point anchor) {
    for (const int tile : sheet.allTiles) {
        const auto choose = [tile] {
            Editor::SELF->removeSelector();
            Editor::SELF->setBrush(tile);
        };
        // The tile's number decides its place, so a blank tile leaves a hole and the others keep
        // their positions in the sheet.
        const Point at = anchor + inRows(tile, Tileset::WIDTH, {TILE_PITCH, TILE_PITCH});
        // Whether a tile is blank is asked of the finished button; a blank one is never added and
        // goes when this statement ends.
        if (const auto button = std::make_shared<TileButton>(Tileset::current, tile, at, choose); button->isBlank()) {
            Log::debug("Tile texture undefined: {}", tile);
        } else {
            add(button);
        }
    }
}

void TileSelector::addProps(const Tileset& sheet, Point anchor) {
    Point at{anchor.x, anchor.y + PROPS_TOP};
    for (int type = 0; type < std::ssize(sheet.props); ++type) {
        const auto prop = add(Editor::makeDraggable(std::make_shared<Prop>(type, /*architecture=*/true)));
        prop->draw();
        prop->moveTo(at);

        const double wide = sheet.props[type].width * Screen::TILESIZE;
        at.x += wide + PROP_STEP.x;
        // Starts a new row when another prop as wide as this one would pass the right margin.
        if (at.x + wide > Screen::W - RIGHT_MARGIN) {
            at = {anchor.x, at.y + PROP_STEP.y};
        }
    }
}

} // namespace nl
