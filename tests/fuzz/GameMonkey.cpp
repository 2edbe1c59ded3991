/*
 * Mixes random input with purposeful walking. Each act either falls back on the base class or
 * works on a queue of moves: a new route is planned when the queue is empty or its front does not
 * start where the party stands, and otherwise the front move is taken off and carried out. Nothing
 * needs to cancel a route, because a move that went astray shows up as a mismatch at the next act.
 * On the player's turn in battle, the choice of where to touch leans towards the command wheel and
 * the fighters' boxes.
 */
#include "tests/fuzz/GameMonkey.h"

#include "code/battle/Battle.h"
#include "code/battle/BattleHud.h"
#include "code/battle/Commands.h"
#include "code/data/world/Room.h"
#include "code/field/ArrowKeys.h"
#include "code/field/Field.h"
#include "code/gui/story/Tip.h"
#include "code/gui/widgets/Director.h"
#include "tests/support/Chance.h"
#include "tools/drive/BattlePlayer.h"
#include "tools/drive/Driver.h"

namespace nl {
namespace {

// clang-format off
constexpr auto WHEEL_BUTTONS = std::to_array<std::string_view>({
    "summon", "memento0", "memento1", "memento2", "potions", "potion_0", "wait", "menu", "back",
    Commands::ALL_PARTY, Commands::ALL_FOES,
});
// clang-format on

constexpr int LONGEST_STEP = 20;

bool canWalk() {
    return Director::SELF->panel == Field::SELF && !Director::SELF->fader && !Tip::tip && Field::SELF->partyIsFree();
}

Routes::Spot here() {
    return {Field::room.get(), Field::PC->coords};
}

} // namespace

void GameMonkey::act() {
    // Without a route every second act is random, with one just every twelfth, so that routes
    // mostly get finished.
    if (!canWalk() || oneIn(route_.empty() ? 2 : 12)) {
        Monkey::act();
    } else if (route_.empty() || route_.front().from != here()) {
        planRoute();
    } else {
        followRoute();
    }
}

Point GameMonkey::target() const {
    if (BattlePlayer::isPlayersTurn() && !oneIn(4)) {
        const Commands& wheel = *Battle::SELF->com;
        if (wheel.canTarget() && oneIn(2)) {
            return anyOf(Battle::SELF->gui().boxes())->area().centre();
        }
        // A button that the wheel does not show at the moment has no region, and the touch falls
        // through to the base class's choice.
        if (const auto button = wheel.region(std::string(anyOf(WHEEL_BUTTONS)))) {
            return button->centre();
        }
    }
    return Monkey::target();
}

void GameMonkey::planRoute() {
    route_.clear();
    const Routes routes([](const FieldObject& thing) { return thing.solid() && thing.appearsNow(); });
    const auto thing = anyOf(Field::room->things);
    // An empty step aims at the thing's own tile, any other at a tile beside it.
    const Tile side = oneIn(2) ? Tile{} : stepOf(anyOf(ARROW_KEYS).second);
    const Routes::Spot beside{here().room, thing->coords + side};
    const Room* avoided = oneIn(2) ? nullptr : here().room;
    const auto isGoal = [&](Routes::Spot spot) {
        // Stopping at the first spot of another room would end each such route on its threshold;
        // the small chance carries the search further in.
        return avoided ? spot.room != avoided && oneIn(200) : spot == beside;
    };

    if (const auto moves = routes.find(here(), isGoal)) {
        route_.assign(moves->begin(), moves->end());
        // Turns back to the thing: if the party stands one tile to its right, the negated step
        // points left. After a route into another room this move's start does not match, so act()
        // plans afresh instead.
        route_.push_back({.from = beside, .direction = facingOfStep(Tile{} - side), .acts = true});
    } else {
        // Routes know nothing of a room's margins.
        route_.push_back({.from = here(), .direction = anyOf(ARROW_KEYS).second});
    }
}

void GameMonkey::followRoute() {
    const Routes::Move move = route_.front();
    route_.pop_front();
    if (move.direction) {
        const int arrow = std::ranges::find(ARROW_KEYS, *move.direction, &std::pair<int, Facing>::second)->first;
        // Normally one step. It repeats while the party is in the same room but outside its
        // bounds, where no route can be found, and gives up by chance about once in twenty steps.
        do {
            driver().press(KeyCode::Z);
            driver().key(arrow);
            driver().release(KeyCode::Z);
            // Whatever else is pressed comes in the middle of a step.
            if (oneIn(30)) {
                Monkey::act();
            }
            driver().waitFor([] { return !Field::PC->isBusy(); }, LONGEST_STEP);
        } while (canWalk() && here().room == move.from.room &&
                 !Field::room->withinBounds(here().tile.x, here().tile.y) && !oneIn(LONGEST_STEP));
    }
    if (move.acts) {
        driver().key(KeyCode::X);
    }
}

} // namespace nl
