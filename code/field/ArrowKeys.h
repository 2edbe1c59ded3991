#pragma once

#include "code/data/world/Tile.h"
#include "platform/input/Events.h"

#include <utility>

namespace nl {

/// In the order in which they win when several are held.
inline constexpr std::pair<int, Facing> ARROW_KEYS[] = {
    {KeyCode::UP, Facing::N},
    {KeyCode::DOWN, Facing::S},
    {KeyCode::LEFT, Facing::W},
    {KeyCode::RIGHT, Facing::E},
};

constexpr std::optional<Facing> facingOfArrow(int keyCode) {
    for (const auto& [code, facing] : ARROW_KEYS) {
        if (code == keyCode) {
            return facing;
        }
    }
    return std::nullopt;
}

} // namespace nl
