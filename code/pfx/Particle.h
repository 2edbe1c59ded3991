#pragma once

#include "platform/display/Geometry.h"

namespace nl {

struct EmitterSettings;

/// One flying picture. Its emitter holds what all its particles share, and draws them.
struct Particle {
    Point position;
    /// Degrees.
    double angle = 0;
    double rotation = 0;
    double vel = 0;
    /// Pixels a side.
    double size = 0;
    double opacity = 1;
    Rgb tint = WHITE;
    int life = 0;
    int fadelay = 0;

    /// Thrown in a direction, in degrees.
    Particle(const EmitterSettings& settings, double direction, Rgb colour);

    /// One frame of moving and fading. False once it is dead.
    bool update(const EmitterSettings& settings);
};

} // namespace nl
