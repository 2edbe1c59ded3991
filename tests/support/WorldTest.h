#pragma once

#include "tests/support/GameTest.h"
#include "tests/support/TinyWorld.h"

#include <ostream>

namespace nl {

/// A test that plays episode 1 of a tiny world. Furnish `home` and `world`, then call `start`.
class WorldTest : public GameTest {
protected:
    /// Where the party starts in `home`, facing south.
    static constexpr Tile START{10, 10};

    TinyWorld world;
    /// At cell (1, 1) of the area "Village".
    TinyRoom& home = world.room("home", {1, 1});

    WorldTest();

    /// Writes the files and puts the party on the field.
    void start();

    /// Takes steps with the arrow keys, one for each letter N, E, S or W, and waits for each and for any fade to end.
    void walk(std::string_view letters);

    /// Runs until no fade, step or scripted move is under way.
    void settle();

    static Tile leaderTile();
    static std::string roomId();
};

inline std::ostream& operator<<(std::ostream& out, Tile tile) {
    return out << '(' << tile.x << ", " << tile.y << ')';
}

} // namespace nl
