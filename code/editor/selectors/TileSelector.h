#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

struct Tileset;

/// The tile picker: the brush, the props and the tileset of the current room.
class TileSelector : public EditorSelector {
public:
    /// Builds the picker again, from the room's tileset as it is now.
    void refresh() { redraw(); }

private:
    void build() override;
    void addTilesetColumn();
    void addTiles(const Tileset& sheet, Point anchor);
    void addProps(const Tileset& sheet, Point anchor);
};

} // namespace nl
