#pragma once

#include <optional>

namespace nl {

/// A column and a row of a room's grid; also a step, or a size, counted in tiles.
struct Tile {
    int x = 0;
    int y = 0;

    friend constexpr Tile operator+(Tile a, Tile b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Tile operator-(Tile a, Tile b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Tile, Tile) = default;
};

/// One step towards a distance, on both axes at once.
constexpr Tile signOf(Tile distance) {
    return {(distance.x > 0) - (distance.x < 0), (distance.y > 0) - (distance.y < 0)};
}

/// The way a figure looks. The numbers are those of the world, episode and save files.
enum class Facing { S, N, E, W };

/// A number that is no facing reads as south.
constexpr Facing toFacing(int number) {
    return number >= 0 && number <= static_cast<int>(Facing::W) ? static_cast<Facing>(number) : Facing::S;
}

/// The capital letter that stands for a facing in paths and scripts.
constexpr char letterOf(Facing facing) {
    return "SNEW"[static_cast<int>(facing)];
}

constexpr std::optional<Facing> facingOfLetter(char letter) {
    for (const Facing facing : {Facing::S, Facing::N, Facing::E, Facing::W}) {
        if (letterOf(facing) == letter) {
            return facing;
        }
    }
    return std::nullopt;
}

constexpr Tile stepOf(Facing facing) {
    constexpr Tile STEPS[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    return STEPS[static_cast<int>(facing)];
}

/// The facing of a step. Sideways wins on a diagonal; no step at all faces south.
constexpr Facing facingOfStep(Tile step) {
    if (step.x != 0) {
        return step.x > 0 ? Facing::E : Facing::W;
    }
    return step.y < 0 ? Facing::N : Facing::S;
}

constexpr Facing opposite(Facing facing) {
    return facingOfStep(Tile{} - stepOf(facing));
}

} // namespace nl
