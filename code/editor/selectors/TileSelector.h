#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

struct Tileset;

/// The tile picker: the brush, the props and the tileset of the current room.
class TileSelector : public EditorSelector {
private:
    void build() override;
    void addTilesetColumn();
    void addTiles(const Tileset& sheet, Point anchor);
    void addProps(const Tileset& sheet, Point anchor);
};

} // namespace nl
