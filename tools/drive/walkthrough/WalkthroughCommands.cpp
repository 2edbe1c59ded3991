/*
 * Turns the lines of a walkthrough script into actions of the player held in the line. Most
 * commands first call walker(), which clears pending scenes and battles and makes sure there is a
 * room, then act, then carry on so that the next line finds things settled. Arguments are consumed
 * from the line as they are read, so the order of the reads is the syntax of the command. A
 * command that cannot be done throws a DriveError.
 */
#include "code/conv/Condition.h"
#include "code/data/GameData.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/field/Loot.h"
#include "code/field/Prop.h"
#include "platform/runtime/Strings.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"
#include "tools/drive/walkthrough/Errands.h"
#include "tools/drive/walkthrough/Walkthrough.h"

#include <array>

namespace nl {
namespace {

constexpr int MAX_HUNTS = 40;

/// The walker, once whatever was going on is over and there is a room to look at.
Walker& walker(ScriptLine& line) {
    line.player.walker.carryOn();
    if (!Field::room) {
        throw DriveError("no episode is being played");
    }
    return line.player.walker;
}

void go(ScriptLine& line) {
    walker(line).goTo(line.text());
    line.player.walker.carryOn();
}

void walk(ScriptLine& line) {
    Walker& party = walker(line);
    // Braces evaluate from left to right, so x is read before y; plain function arguments would
    // not promise that.
    party.walkTo({line.integer(), line.integer()});
    party.carryOn();
}

void stepOn(ScriptLine& line) {
    Walker& party = walker(line);
    party.stepOn(Walker::thingCalled(line.text()));
    party.carryOn();
}

void use(ScriptLine& line) {
    Walker& party = walker(line);
    party.use(Walker::thingCalled(line.text()));
    party.carryOn();
}

template <class Kind, class Wanted>
void useEvery(ScriptLine& line, const Wanted& wanted) {
    Walker& party = walker(line);
    int used = 0;
    // Goes through a copy, because using a thing may change the room's own list. Each thing is
    // tested only when its turn comes, so one that has gone or been cleared meanwhile is skipped.
    for (const auto& thing : std::vector(Field::room->things)) {
        if (const auto* match = dynamic_cast<const Kind*>(thing.get());
            match && match->appearsNow() && wanted(*match)) {
            party.use(thing);
            party.carryOn();
            ++used;
        }
    }
    if (used == 0) {
        throw DriveError("there is none in " + Field::room->name);
    }
}

void openChests(ScriptLine& line) {
    useEvery<Loot>(line, [](const Loot& chest) { return !GameData::hasCleared(chest.id); });
}

void touchCrystal(ScriptLine& line) {
    useEvery<Prop>(line, [](const Prop& prop) { return !prop.architecture && prop.type == Prop::HEALING_CRYSTAL; });
}

void hunt(ScriptLine& line) {
    const std::string species = line.word();
    Walker& party = walker(line);
    // The inventory is looked at before the limit, so a catch in the fortieth battle still counts,
    // and a species already held needs no battle. The party stays where it is and waits for the
    // screen to leave the field.
    for (int battles = 0; GameData::inventory->has(species) == 0; ++battles) {
        if (battles == MAX_HUNTS || !line.driver.waitFor([] { return Driver::screenName() != "Field"; })) {
            throw DriveError("no vortex here brings one");
        }
        party.carryOn();
    }
}

void solve(ScriptLine& line) {
    const std::string species = line.word();
    Walker& party = walker(line);
    // use() leaves what it starts unread, so the poem is still open for solvePoem(). Nothing may
    // carry on between the two.
    party.use(Walker::thingCalled(species));
    Errands(line.driver).solvePoem(species);
    line.player.reader.readOn();
}

void equip(ScriptLine& line) {
    const std::string member = line.word();
    const int slot = line.integer();
    // Called for its effects alone: the errand must start with no scene or battle pending.
    walker(line);
    Errands(line.driver).equip(member, slot, line.word());
    line.player.walker.carryOn();
}

void brew(ScriptLine& line) {
    const int bottle = line.integer();
    const std::string first = line.word();
    walker(line);
    Errands(line.driver).brew(bottle, first, line.word());
    line.player.walker.carryOn();
}

void chat(ScriptLine& line) {
    walker(line);
    Errands(line.driver).chat(line.atEnd() ? 0 : line.integer());
    line.player.walker.carryOn();
}

void addTactic(ScriptLine& line) {
    Tactic tactic{.member = line.word(), .action = line.word()};
    // Every action but "wait" names a target, so after "wait" the next word is already taken as a
    // joiner.
    if (tactic.action != "wait") {
        tactic.target = line.word();
    }
    while (!line.atEnd()) {
        const std::string joiner = line.word();
        const auto path = split(line.word(), '.');
        const std::string comparison = line.word();
        // Takes one character out of <, = and >, so ">=" is refused. The test "foe.e > 50" is
        // stored as foe, e, > and 50.
        if ((joiner != "when" && joiner != "and") || path.size() != 2 || comparison.find_first_not_of("<=>") == 0 ||
            comparison.size() != 1) {
            throw DriveError("a test is written like: when foe.e > 50");
        }
        tactic.tests.push_back({path[0], path[1], comparison[0], line.number()});
    }
    // Added only once the whole line has been read, so a malformed test leaves the list as it was.
    line.player.fighter.tactics.push_back(std::move(tactic));
}

void fight(ScriptLine& line) {
    // Goes straight to the fighter, without walker(), so it also serves the PLOT_MODE battles that
    // carryOn() passes over.
    line.player.fighter.fight();
    line.player.walker.carryOn();
}

void expect(ScriptLine& line) {
    // Tests the state as it stands, without reading on first.
    if (!Condition::holds(line.text())) {
        throw DriveError("it does not hold");
    }
}

void expectRoom(ScriptLine& line) {
    if (!Field::room || Field::room->name != line.text()) {
        throw DriveError("the party is in " + (Field::room ? Field::room->name : "no room"));
    }
}

void shootWhen(ScriptLine& line) {
    // The file name is read in a statement of its own because it comes first on the line, while
    // the rest is the condition.
    const std::string file = line.word();
    line.player.reader.shootWhen(line.text(), file);
}

constexpr auto COMMANDS = std::to_array<ScriptCommand>({
    {"read", [](ScriptLine& line) { line.player.walker.carryOn(); }},
    {"go", go},
    {"walk", walk},
    {"step-on", stepOn},
    {"use", use},
    {"talk", use},
    {"open-chests", openChests},
    {"touch-crystal", touchCrystal},
    {"hunt", hunt},
    {"solve", solve},
    {"equip", equip},
    {"brew", brew},
    {"chat", chat},
    {"tactic", addTactic},
    {"fight", fight},
    {"expect", expect},
    {"expect-room", expectRoom},
    {"shot-when", shootWhen},
    {"shots", [](ScriptLine& line) { line.player.reader.shootAll(line.atEnd() ? "" : line.text()); }},
});

} // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const ScriptCommand> walkthroughCommands() {
    return COMMANDS;
}

} // namespace nl
