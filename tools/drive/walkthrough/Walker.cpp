/*
 * Takes the party to a goal by planning a route, pressing keys for each move and planning afresh
 * when something interrupts. The public journeys each hand a goal to travel(), which gets moves
 * from Routes and plays them through make() and step(). Before each plan and each move,
 * requireFreedom() reads pending scenes and fights battles, which may leave the party elsewhere,
 * so the position is read anew through here() instead of being kept. A journey that cannot be
 * finished ends in a DriveError.
 */
#include "tools/drive/walkthrough/Walker.h"

#include "code/battle/Battle.h"
#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/field/Trigger.h"
#include "code/gui/widgets/Director.h"
#include "tools/drive/BattlePlayer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/walkthrough/Fighter.h"
#include "tools/drive/walkthrough/Reader.h"

#include <fmt/core.h>

namespace nl {
namespace {

using Spot = Routes::Spot;

/// Wanderers get in the way and scenes move the party, so a journey may need a few plans; but not this many.
constexpr int MAX_PLANS = 60;
constexpr std::array FACINGS{Facing::S, Facing::N, Facing::E, Facing::W};
// Indexed in step() by the numeric value of a Facing, so the order here must follow that enum.
constexpr std::array ARROWS{KeyCode::DOWN, KeyCode::UP, KeyCode::RIGHT, KeyCode::LEFT};

Spot here() {
    return {Field::room.get(), Field::PC->coords};
}

bool isThere(const FieldObject& thing) {
    return thing.appearsNow() && !GameData::hasCleared("REMOVE_" + thing.id);
}

// A wanderer in another room is left out, since it may stand elsewhere by the time the party
// arrives. One in the party's own room blocks the tile where it stands now.
bool blocks(const FieldObject& thing) {
    const auto* person = dynamic_cast<const NPC*>(&thing);
    const bool willMove = person != nullptr && person->roaming == NPC::Roaming::Wandering && thing.room != here().room;
    return thing.solid() && !willMove && isThere(thing);
}

/// A trigger that recurs is there to turn the party back.
bool blocksOrTurnsBack(const FieldObject& thing) {
    const auto* trigger = dynamic_cast<const Trigger*>(&thing);
    return blocks(thing) || (trigger != nullptr && trigger->recurs && isThere(thing));
}

// The last form compares coordinates as text, so "12 7" finds a thing at x 12, y 7, with exactly
// one space between.
bool answersTo(const FieldObject& thing, const std::string& name) {
    const auto talk = Field::episode->findConv(thing.conv);
    return thing.id == name || thing.name == name || thing.className() == name || thing.isFigureOf(name) ||
           (talk && talk->name == name) || fmt::format("{} {}", thing.coords.x, thing.coords.y) == name;
}

/// The way to face from `spot` to act on the thing. One that can be walked over is reached with a last step towards it.
std::optional<Facing> approach(const Routes& routes, Spot spot, const FieldObject& thing) {
    for (const Facing way : FACINGS) {
        const Spot next{spot.room, spot.tile + stepOf(way)};
        const Spot beyond{spot.room, next.tile + stepOf(way)};
        // With the party on (5, 5) and a way that adds (1, 0), a thing on a closed (6, 5) is
        // beside it. A thing on an open (7, 5) is one step off if (6, 5) is open too: the step
        // lands on (6, 5) and leaves the party facing it.
        const bool beside = !routes.isOpen(next) && thing.standsOn(next.tile);
        const bool oneStepOff = routes.isOpen(next) && routes.isOpen(beyond) && thing.standsOn(beyond.tile);
        if (spot.room == thing.room && (beside || oneStepOff)) {
            return way;
        }
    }
    return std::nullopt;
}

} // namespace

void Walker::goTo(const std::string& roomName) {
    travel([&](const Routes&, Spot spot) { return spot.room->name == roomName; });
}

void Walker::walkTo(Tile tile) {
    // Pending scenes are played out before the goal is fixed, because they may change the room
    // that here() reports.
    requireFreedom();
    const Spot goal{here().room, tile};
    travel([&](const Routes&, Spot spot) { return spot == goal; });
}

void Walker::stepOn(const std::shared_ptr<FieldObject>& trigger) {
    const Room* room = trigger->room;
    travel([&](const Routes&, Spot spot) {
        return spot.room == room && std::ranges::any_of(room->things, [&](const auto& thing) {
                   return thing->coords == spot.tile && thing->id == trigger->id;
               });
    });
}

void Walker::use(const std::shared_ptr<FieldObject>& thing) {
    const Goal inReach = [&](const Routes& routes, Spot spot) { return approach(routes, spot, *thing).has_value(); };
    for (int attempt = 0; attempt < MAX_PLANS; ++attempt) {
        travel(inReach);
        requireFreedom();
        // The way is worked out again because the thing or the party may have moved since travel()
        // returned. If anything is still amiss after the step, such as a person in mid-stride, the
        // next attempt starts with a new journey.
        if (const auto way = approach(Routes(blocks), here(), *thing)) {
            step(*way);
        }
        const auto* person = dynamic_cast<const NPC*>(thing.get());
        const bool stands = person == nullptr || !person->isBusy();
        if (Director::SELF->panel == Field::SELF && Field::SELF->partyIsFree() && stands &&
            thing->standsOn(Field::PC->facing())) {
            driver_.key(KeyCode::X);
            return;
        }
    }
    throw DriveError("it will not stand still");
}

void Walker::carryOn() {
    reader_.readOn();
    // Battles in PLOT_MODE are left standing, for the script to fight with its own command.
    while (BattlePlayer::isPlayersTurn() && !Battle::PLOT_MODE) {
        fighter_.fight();
    }
}

std::shared_ptr<FieldObject> Walker::thingCalled(const std::string& name) {
    for (const auto& thing : Field::room->things) {
        if (thing->partyRole() == FieldObject::PartyRole::None && thing->appearsNow() && answersTo(*thing, name)) {
            return thing;
        }
    }
    throw DriveError(fmt::format("there is no such thing in {}", Field::room->name));
}

void Walker::travel(const Goal& goal) {
    for (int plans = 0; plans < MAX_PLANS; ++plans) {
        requireFreedom();
        leaveMargin();
        // The first search keeps off recurring triggers. Only if that finds no way does a second
        // search allow them, with just the solid things in the way.
        Routes routes(blocksOrTurnsBack);
        // Holds `routes` by reference, so after the reassignment below the goal is tested against
        // the new routes.
        const auto isGoal = [&](Spot spot) { return goal(routes, spot); };
        auto moves = routes.find(here(), isGoal);
        if (!moves) {
            routes = Routes(blocks);
            moves = routes.find(here(), isGoal);
        }
        if (!moves) {
            // A wanderer may be closing the only way, so some time is let pass before the next
            // plan.
            driver_.wait(NPC::WALK_DELAY_MIN);
        } else if (std::ranges::all_of(*moves, [this](const auto& move) { return make(move); }) && isGoal(here())) {
            return;
        }
    }
    throw DriveError(
        fmt::format("no way leads there from {}, {} in {}", here().tile.x, here().tile.y, Field::room->name));
}

void Walker::requireFreedom() {
    carryOn();
    if (Director::SELF->panel != Field::SELF || !Field::SELF->partyIsFree()) {
        throw DriveError("the party is not free to walk: the screen is " + Driver::screenName());
    }
}

bool Walker::make(const Routes::Move& move) {
    requireFreedom();
    leaveMargin();
    // A scene or battle played just above may have moved the party, which makes the rest of the
    // plan worthless; travel() then plans again.
    if (here() != move.from) {
        return false;
    }
    if (move.direction) {
        // Beyond an edge lies the margin, which is crossed to its far side before the room changes.
        do {
            step(*move.direction);
        } while (here().room == move.from.room && !Field::room->withinBounds(here().tile.x, here().tile.y) &&
                 Field::SELF->partyIsFree() && Director::SELF->panel == Field::SELF);
    }
    if (move.acts && Director::SELF->panel == Field::SELF) {
        driver_.key(KeyCode::X);
        // Ends on a change of room, or once no fade is running, so that an action which leads
        // nowhere does not hold things up.
        driver_.waitFor([&] { return here().room != move.from.room || !Director::SELF->fader; });
    }
    return true;
}

void Walker::step(Facing way) {
    const int arrow = ARROWS[static_cast<std::size_t>(way)];
    driver_.press(KeyCode::Z);
    driver_.key(arrow);
    driver_.release(KeyCode::Z);
    // A step may set off a scene or battle, and then another panel takes over while the walker is
    // still busy; waiting for the walker alone could stall.
    driver_.waitFor([] { return !Field::PC->isBusy() || Director::SELF->panel != Field::SELF; });
}

void Walker::leaveMargin() {
    for (int i = 0; i < Room::MAX_MARGIN && !Field::room->withinBounds(here().tile.x, here().tile.y); ++i) {
        // Clamping gives the nearest tile within bounds: from (-2, 4) in a room 20 tiles wide it
        // is (0, 4), a difference of (2, 0). It is worked out anew for each step, since a scene
        // may intervene.
        const Tile inside{std::clamp(here().tile.x, 0, Field::room->TILES_X() - 1),
                          std::clamp(here().tile.y, 0, Field::room->TILES_Y() - 1)};
        step(facingOfStep(inside - here().tile));
        requireFreedom();
    }
}

} // namespace nl
