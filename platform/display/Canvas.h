#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace nl {

class Texture;

enum class Blend { Normal, Screen };

/// One textured or plain rectangle, the only thing that the display tree ever draws.
struct Sprite {
    /// Maps the unit square to where the sprite lies.
    Transform place;
    /// None for a plain rectangle. Whoever draws the sprite keeps the texture alive.
    const Texture* texture = nullptr;
    Rect source;
    Rgb tint = WHITE;
    double alpha = 1;
    Blend blend = Blend::Normal;
    bool smooth = false;
};

/// What a node inherits from all its ancestors as the tree is drawn.
struct DrawState {
    Transform transform;
    double alpha = 1;
    Blend blend = Blend::Normal;
    std::optional<Rect> clip;

    /// The `Sprite::place` of an upright area of the node being drawn.
    Transform placeOf(const Rect& area) const {
        return transform * Transform{.a = area.width, .d = area.height, .tx = area.x, .ty = area.y};
    }
};

/// Whatever the display tree is drawn onto.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void add(const Sprite& sprite, const std::optional<Rect>& clip) = 0;
};

} // namespace nl
