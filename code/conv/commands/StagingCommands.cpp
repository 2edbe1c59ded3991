// The commands that place and move people and props, and take the party elsewhere.

#include "code/conv/Conversation.h"
#include "code/conv/commands/Command.h"
#include "code/conv/commands/Figures.h"
#include "code/data/Item.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/field/ItemProp.h"
#include "code/field/Waypoint.h"
#include "code/gui/widgets/FadeTrans.h"

namespace nl {
namespace {

struct WarpSpeed {
    std::string_view name;
    double speed;
};

// A word that is not listed here, or no word at all, makes warp use SPEED_FAST.
constexpr auto WARP_SPEEDS = std::to_array<WarpSpeed>({
    {"MED", FadeTrans::SPEED_MED},
    {"SLOW", FadeTrans::SPEED_SLOW},
    {"VERY_SLOW", FadeTrans::SPEED_VERY_SLOW},
    {"VERY_VERY_SLOW", FadeTrans::SPEED_VERY_VERY_SLOW},
    {"MERGE", Field::INSTANT},
});

Facing facingOf(const std::string& token) {
    // The length is tested first, so front() is not called on an empty token, and a longer word
    // such as "North" is refused.
    const auto facing = token.size() == 1 ? facingOfLetter(token.front()) : std::nullopt;
    if (!facing) {
        CommandCall::fail("A direction is one of S, N, E and W.");
    }
    return *facing;
}

// The flag is a template argument because a table entry holds a plain function pointer, which can
// carry no state; MOVETO and RUNTO are two instances.
template <bool RUN>
void goTo(CommandCall& call) {
    const std::string notFound = "Waypoint or person not found!";
    const auto walker = call.person(0, notFound);
    const auto goal = call.waypoint(1, notFound);
    // A walker already bound for the goal is not sent again, and waiting is left as it was.
    if (walker->heading() != goal->coords) {
        call.conv.waiting = true;
        walker->pathfind(*goal, RUN);
    }
}

void path(CommandCall& call) {
    const auto walker = call.person(0);
    call.conv.waiting = true;
    // Cleared because an earlier run may have left it set.
    walker->running = false;
    walker->followPath(call.arg(1));
}

// Searches the rooms of the whole world, not just the current one. The first thing with the id
// settles it: if that is no Waypoint, the room comes back with a null target and the search goes
// no further.
std::pair<std::shared_ptr<Room>, std::shared_ptr<Waypoint>> findInWorld(const std::string& id) {
    // Without this, a missing token would match the first thing whose id is empty.
    if (id.empty()) {
        return {};
    }
    for (const auto& room : CommandCall::field().world->allRooms()) {
        const auto found = std::ranges::find(room->things, id, &FieldObject::id);
        if (found != room->things.end()) {
            return {room, std::dynamic_pointer_cast<Waypoint>(*found)};
        }
    }
    return {};
}

void warp(CommandCall& call) {
    const auto [room, target] = findInWorld(call.arg(0));
    // Testing the target alone covers both an unknown id and a thing that is not a waypoint.
    if (!target) {
        CommandCall::failAloud("Waypoint not found!");
    }
    const auto* named = std::ranges::find(WARP_SPEEDS, call.arg(1), &WarpSpeed::name);
    const double speed = named != WARP_SPEEDS.end() ? named->speed : FadeTrans::SPEED_FAST;
    // The exact comparison works because the speed is copied from the table unchanged. The
    // snapshot has to be taken before the warp changes the room.
    if (speed == Field::INSTANT) {
        call.conv.snapshot();
    }
    // Lines after WARP in the same node do not run.
    call.endsNode = true;
    CommandCall::field().warp(room, target->coords, target->dir, speed);
}

// The tokens are ITEM, the item and the waypoint, so "SPAWN ITEM poem door" puts poem at door.
void spawnItem(CommandCall& call) {
    if (Item::find(call.arg(1)) == nullptr) {
        CommandCall::fail("Item not found!");
    }
    CommandCall::room().add(std::make_shared<ItemProp>(call.arg(1), call.waypoint(2)->coords));
}

// For a figure the tokens are character, variation, waypoint and an optional fourth: "!" makes it
// temporary, and any other word names the conversation it is given.
void spawn(CommandCall& call) {
    if (call.arg(0) == "ITEM") {
        spawnItem(call);
        return;
    }
    const bool temporary = call.arg(3) == "!";
    // Looked up before the figure is spawned, so an unknown conversation leaves no stray figure in
    // the room.
    const std::string conv = temporary || call.arg(3).empty() ? "" : call.conversation(3)->id;
    const auto figure = spawnFigure({call.arg(0), call.number(1)}, *call.waypoint(2));
    figure->conv = conv;
    if (temporary) {
        figure->name = NPC::TEMPORARY;
    }
}

void remove(CommandCall& call) {
    const auto thing = call.personOrNone(0);
    // The player's figure counts as a failure, like a name the room lacks.
    if (!thing || thing == Field::PC) {
        CommandCall::failAloud("Remove failed!");
    }
    CommandCall::room().remove(thing, true);
}

void reposition(CommandCall& call) {
    // Both look-ups are done before the figure is touched, so a failure moves nothing.
    const auto place = call.waypoint(1);
    const auto figure = std::dynamic_pointer_cast<NPC>(call.personOrNone(0));
    if (!figure) {
        CommandCall::failAloud("Remove failed!");
    }
    // The old move is given up before the new position is set, and walls, depths and map scroll
    // follow last because they depend on where the figure ends up.
    figure->abandonMove();
    figure->reposition(place->coords);
    figure->setDir(place->dir, true);
    CommandCall::room().recalculateWalls();
    CommandCall::room().sortDepths();
    CommandCall::field().scrollMap();
}

void moveItem(CommandCall& call) {
    const auto prop = CommandCall::room().find<ItemProp>(call.arg(0));
    if (!prop) {
        CommandCall::fail("Item not found!");
    }
    // "MOVEITEM crate N R" turns N into one step and passes the R flag on as true.
    prop->move(stepOf(facingOf(call.arg(1))), call.has("R"));
}

constexpr auto COMMANDS = std::to_array<Command>({
    {"MOVETO", 0, goTo<false>},
    {"RUNTO", 0, goTo<true>},
    {"PATH", 2, path},
    {"WARP", 0, warp},
    {"SPAWN", 3, spawn},
    {"REMOVE", 0, remove},
    {"REPOS", 2, reposition},
    {"MOVEITEM", 2, moveItem},
    {"FACE", 2, [](CommandCall& call) { call.person(0)->setDir(facingOf(call.arg(1))); }},
    {"F", 2, [](CommandCall& call) { call.person(0)->drawFrame(call.arg(1)); }},
    {"HIDEPC", 0, [](CommandCall&) { CommandCall::field().PC->visible = false; }},
    {"UNHIDEPC", 0, [](CommandCall&) { CommandCall::field().PC->visible = true; }},
});

} // namespace

std::span<const Command> stagingCommands() {
    return COMMANDS;
}

} // namespace nl
