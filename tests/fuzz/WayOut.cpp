#include "tests/fuzz/WayOut.h"

#include "code/battle/Battle.h"
#include "code/battle/Commands.h"
#include "code/data/world/Room.h"
#include "code/field/ArrowKeys.h"
#include "code/field/Field.h"
#include "code/utils/Screen.h"
#include "tests/support/Chance.h"
#include "tools/drive/BattlePlayer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/walkthrough/Reader.h"

#include <fmt/format.h>

namespace nl {
namespace {

constexpr int MAX_MOVES = 300;
constexpr int PAUSE = 20;

Point backButton() {
    return {Screen::W - 16, Screen::H - 16};
}

/// The foes give in at the first turn that is taken, so that a boss need not be calmed with a monkey's equipment.
void takeTurn(Driver& driver) {
    if (!Battle::SELF->com->region("wait")) {
        driver.tap(BattlePlayer::buttonAt("back"));
        return;
    }
    driver.tap(BattlePlayer::buttonAt("wait"));
    for (const StatsPtr& foe : Battle::SELF->com ? std::vector<StatsPtr>() : Battle::foes) {
        foe->hp = foe->maxhp;
    }
}

/// By a drag, so that the touch state is shown to be sound too.
bool takesAStep(Driver& driver) {
    const Tile start = Field::PC->coords;
    const Point middle{Screen::W / 2, Screen::H / 2};
    const Tile way = stepOf(anyOf(ARROW_KEYS).second);
    driver.drag(middle, middle + Point{way.x * middle.x, way.y * middle.y} * 0.5, 2);
    driver.wait(PAUSE);
    return Field::PC->coords != start;
}

/// True once the way out has been found.
bool makeMove(Driver& driver) {
    const std::string screen = Driver::screenName();
    if (screen == "Field" && Field::SELF->partyIsFree()) {
        return takesAStep(driver);
    }
    if (driver.shows("SELECT EPISODE")) {
        return true;
    }
    if (BattlePlayer::isPlayersTurn()) {
        takeTurn(driver);
        return false;
    }
    if (driver.shows("Continue without saving")) {
        driver.tapText("Continue without saving");
    } else if (screen == "TitleScreen") {
        driver.tap({1, 1}); // Takes the keyboard from the log-in page's entry.
        driver.key(KeyCode::BACK);
    } else {
        driver.tap(backButton());
    }
    driver.wait(PAUSE);
    return false;
}

std::string whereabouts(const Driver& driver) {
    const std::string place =
        Field::room ? fmt::format("{}, {} in {}", Field::PC->coords.x, Field::PC->coords.y, Field::room->name)
                    : "no room";
    return fmt::format("{} at {}, {} frozen, showing: {}", Driver::screenName(), place, Field::frozen,
                       fmt::join(driver.texts(), " | "));
}

} // namespace

void findWayOut(Driver& driver) try {
    Reader reader(driver);
    for (int moves = 0; moves < MAX_MOVES; ++moves) {
        reader.readOn();
        if (makeMove(driver)) {
            return;
        }
    }
    throw DriveError("there is no way out");
} catch (const DriveError& error) {
    throw DriveError(fmt::format("{}: {}", error.what(), whereabouts(driver)));
}

} // namespace nl
