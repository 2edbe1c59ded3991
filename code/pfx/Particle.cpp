/*
 * Starts a particle from its emitter's settings, drawing its random values once, and then moves it
 * a frame at a time. `update` reads the settings afresh each frame, so a change to them also
 * affects particles already in flight.
 */
#include "code/pfx/Particle.h"

#include "code/pfx/EmitterSettings.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"

namespace nl {
namespace {

// Shifted left by the size class, which is held to 0 to 2: 8, 16 or 32.
constexpr int SMALLEST_SIZE = 8;

double within(EmitterSettings::Pair range) {
    return Random::between(range.first, range.second);
}

Point towards(double degrees, double distance) {
    return Point{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * distance;
}

} // namespace

// Taking 90 off leaves the picture unturned when it flies downwards: direction 90 with a `rot` of
// 0 gives rotation 0.
Particle::Particle(const EmitterSettings& settings, double direction, Rgb colour)
    : position(towards(direction, within(settings.spread))), angle(direction), rotation(direction + settings.rot - 90),
      vel(within(settings.vel)), size((SMALLEST_SIZE << std::clamp(settings.s, 0, 2)) * within(settings.scale)),
      opacity(std::min(settings.opacity, 1.0)), tint(colour), life(settings.life), fadelay(toInt(settings.fadelay)) {
    const double displacement = within(settings.displace);
    position = position + towards(Random::between(0, 360), displacement);
}

bool Particle::update(const EmitterSettings& settings) {
    // Raising the life to 1 first keeps it from going below 0.
    life = std::max(life, 1) - 1;
    if (fadelay > 0) {
        --fadelay;
    } else {
        opacity = std::clamp(opacity - settings.fade, 0.0, 1.0);
    }
    position = position + towards(angle, vel) + Point{0, settings.gravity};
    // The move above used the old speed. From 2, with a `change` of 1 and an `accel` of 0.95, the
    // next one uses 2.85.
    vel = (vel + settings.change) * settings.accel;
    size *= settings.grow;
    rotation += settings.spin.first;
    angle += settings.curve;
    return opacity > 0 && life > 0;
}

} // namespace nl
