#pragma once

#include "platform/display/Container.h"

namespace nl {

/// The backdrop that goes with a tileset: a room of the current world's "BATTLEBGS", centred on the screen.
class BattleBackground : public Container {
public:
    explicit BattleBackground(int tileset);
};

} // namespace nl
