#pragma once

#include "code/editor/Tappable.h"
#include "code/utils/Screen.h"

namespace nl {

/// The picture of one tile, to be tapped. It takes taps over its whole square even when the atlas has no such tile.
class TileButton : public Tappable {
public:
    TileButton(int tileset, int tile, Point at, Action action);

    bool isBlank() const { return children().empty(); }
    Rect contentBounds() const override { return {0, 0, Screen::TILESIZE, Screen::TILESIZE}; }

protected:
    bool covers(Point local) const override { return contentBounds().contains(local); }
};

} // namespace nl
