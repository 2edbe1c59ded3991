/*
 * Writes the tiny world to the data folder, starts episode 1 and moves the party by key presses.
 * Rooms and conversations must be in place before start, which turns them into files once.
 */
#include "tests/support/WorldTest.h"

#include "code/data/world/Room.h"
#include "code/field/ArrowKeys.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"

#include <fmt/core.h>

namespace nl {

WorldTest::WorldTest() {
    home.put(fmt::format(R"(<StartPoint id="start" X="{}" Y="{}"/>)", START.x, START.y));
}

void WorldTest::start() {
    writeDocument("WORLD", world.worldXml());
    writeDocument("Episode 1", world.episodeXml());
    game().episode(1);
}

void WorldTest::walk(std::string_view letters) {
    for (const char letter : letters) {
        // Looks the table up backwards, from facing to key code.
        game().key(
            std::ranges::find(ARROW_KEYS, facingOfLetter(letter).value(), &std::pair<int, Facing>::second)->first);
        settle();
    }
}

void WorldTest::settle() {
    // Needs a running field, so start comes first.
    ASSERT_TRUE(game().waitFor([] { return !Director::SELF->fader && !Field::PC->isBusy() && Field::frozen == 0; }));
}

Tile WorldTest::leaderTile() {
    return Field::PC->coords;
}

std::string WorldTest::roomId() {
    return Field::room->id;
}

} // namespace nl
