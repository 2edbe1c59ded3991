/*
 * Shows a tile's picture from its tileset's atlas, found by the tile number as text; an unknown
 * number leaves the button without children.
 */
#include "code/editor/TileButton.h"

#include "code/data/world/Tileset.h"
#include "code/gui/widgets/Director.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"

namespace nl {

TileButton::TileButton(int tileset, int tile, Point at, Action action) : Tappable(at, std::move(action)) {
    if (const Picture* picture = Director::assets->atlas(Tileset::atlasName(tileset)).find(std::to_string(tile))) {
        make<Image>(*picture);
    }
}

} // namespace nl
