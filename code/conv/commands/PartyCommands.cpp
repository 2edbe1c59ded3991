// The commands that change who is in the party and what they have.

#include "code/conv/Conversation.h"
#include "code/conv/commands/Command.h"
#include "code/conv/commands/Figures.h"
#include "code/data/Character.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/utils/Audio.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace nl {
namespace {

constexpr std::string_view NO_REDRAW = "NOREDRAW";
/// One character a slot, "1" where a script has locked it. Attire always is.
constexpr std::string_view USUAL_LOCKS = "001000";

// Gives a reference to the shared record, so changes made through it are seen by whoever else
// holds it. It fails for a character without one.
Stats& recordOf(const std::string& id) {
    const StatsPtr record = GameData::record(id);
    if (!record) {
        CommandCall::fail(id + " has never joined the party.");
    }
    return *record;
}

const Item& itemNamed(const std::string& id) {
    const Item* item = Item::find(id);
    if (item == nullptr) {
        CommandCall::fail("Item not found!");
    }
    return *item;
}

Inventory& inventory() {
    if (!GameData::inventory) {
        CommandCall::fail("No game is being played.");
    }
    return *GameData::inventory;
}

// requireCast goes first because the result of Character::find is dereferenced without a null
// check.
void requireCombatant(const CastRef& cast) {
    requireCast(cast);
    if (!Character::find(cast.id)->stats) {
        CommandCall::fail(cast.id + " cannot join the party.");
    }
}

// NOREDRAW anywhere among the arguments leaves the followers on screen as they are.
void regroup(const CommandCall& call) {
    if (!call.has(NO_REDRAW)) {
        CommandCall::field().redrawFollowers(true);
    }
}

// Without arguments, the figure being spoken to joins in its own variation. With them, the named
// character joins in the given variation, or 0 if that is left out, whether or not such a figure
// stands in the room.
void join(CommandCall& call) {
    const auto figure = call.args.empty() ? call.figureSpokenTo() : CommandCall::room().findPerson<NPC>(call.arg(0));
    // The figure is dereferenced only in the form without arguments, where figureSpokenTo has
    // already failed on null.
    const CastRef cast =
        call.args.empty() ? CastRef{figure->type, figure->variation} : CastRef{call.arg(0), call.number(1)};
    requireCombatant(cast);
    GameData::joinParty(cast.id, cast.variation);
    // The figure leaves the room now that its character is in the party. In the named form it may
    // be null, and the player's own figure is kept.
    if (figure && !figure->isPC) {
        CommandCall::room().remove(figure, true);
    }
    regroup(call);
}

void leave(CommandCall& call) {
    // Someone who was not in the party causes no redraw and no new figure.
    if (std::erase(GameData::party, call.arg(0)) == 0) {
        return;
    }
    CommandCall::field().redrawFollowers();
    // "LEAVE steele 1 door" also stands steele, in variation 1, on the waypoint door; with the
    // name alone nobody is spawned.
    if (call.args.size() > 1) {
        spawnFigure({call.arg(0), call.number(1)}, *call.waypoint(2));
    }
}

// Replaces the whole party, in the order of the tokens. A lone "-" empties it and returns without
// a redraw.
void party(CommandCall& call) {
    if (call.arg(0) == "-") {
        GameData::party.clear();
        return;
    }
    // All tokens are checked into this list before the party is cleared, so one bad token leaves
    // the old party standing.
    std::vector<CastRef> members;
    for (const std::string& token : call.args) {
        if (token != NO_REDRAW) {
            requireCombatant(members.emplace_back(CastRef::parse(token)));
        }
    }
    GameData::party.clear();
    for (const CastRef& member : members) {
        GameData::joinParty(member.id, member.variation);
    }
    regroup(call);
}

void costume(CommandCall& call) {
    const CastRef cast{call.arg(0), call.number(1)};
    requireCast(cast);
    // The costume is kept in the record, so it takes a character who has one, but not one who is
    // in the party now.
    recordOf(cast.id).character = cast;
    CommandCall::field().redrawFollowers();
}

// Whose mood it is, and its pose and face, come from the node's speaker; the argument gives only
// the excitement, or NO_EXCITEMENT if left out.
void setMood(CommandCall& call) {
    const Speaker speaker = Speaker::parse(call.node.speaker);
    Stats& record = recordOf(speaker.id);
    record.mood = RestingMood{.excitement = call.args.empty() ? RestingMood::NO_EXCITEMENT : call.number(0),
                              .pose = parseInt(speaker.pose),
                              .face = speaker.face};
    // Comes after the assignment, so that it runs with the new resting mood in place.
    record.restore();
}

// Empties the inventory and puts each ally back in the equipment of their variation. What they
// wore is overwritten, not returned to the inventory. A record whose variation is not found ends
// with empty equipment.
void resetItems(CommandCall& /*call*/) {
    inventory() = {};
    for (const StatsPtr& member : GameData::allies()) {
        const Variation* variation = Character::findVariation(member->character.value_or(CastRef{}));
        member->equip = variation != nullptr ? variation->equip : Equipment{};
    }
}

/// In the first empty memento slot, or else in place of the first memento.
void equipLoosely(Equipment& equip, const std::string& memento) {
    // The search starts at the first memento slot, so empty slots before it are passed over.
    auto* slot = std::find(equip.begin() + Slot::MEMENTO, equip.end(), "");
    // The exchange stores the new memento and yields what the slot held, which goes to the
    // inventory; for a free slot that is the empty string.
    inventory().acquire(std::exchange(slot != equip.end() ? *slot : equip[Slot::MEMENTO], memento));
}

/// In the first slot that is not locked, pushing the others along and the last one out.
void equipLocked(Equipment& equip, const std::string& memento, const std::string& locksKey) {
    std::string locks =
        GameData::hasCleared(locksKey) ? GameData::cleared.get(locksKey).text() : std::string(USUAL_LOCKS);
    // Gives the text exactly one character a slot, so that find and the write to locks[free] stay
    // in range. Slots that a shorter text does not mention count as unlocked.
    locks.resize(Slot::COUNT, '0');
    const std::size_t free = locks.find('0', Slot::MEMENTO);
    // Tested before anything is moved, so a failure leaves both equipment and locks unchanged.
    if (free == std::string::npos) {
        CommandCall::fail("Every memento slot is locked already.");
    }
    // The last item has to be saved before the shift overwrites it. If the slots from free onwards
    // hold a, b and c, then c goes to the inventory and they end as the memento, a and b.
    inventory().acquire(equip.back());
    std::shift_right(equip.begin() + free, equip.end(), 1);
    equip[free] = memento;
    locks[free] = '1';
    // Stored under the character's own key, so the next LOCK for them starts from these locks and
    // takes a later slot.
    GameData::cleared.set(locksKey, locks);
}

void equip(CommandCall& call) {
    Stats& record = recordOf(call.arg(0));
    const Item& item = itemNamed(call.arg(1));
    if (item.type != Item::TYPE_MEMENTO) {
        CommandCall::fail("Only a memento can be given so.");
    }
    if (call.arg(2) == "LOCK") {
        equipLocked(record.equip, item.id, call.arg(0) + "_LOCKS");
    } else {
        equipLoosely(record.equip, item.id);
    }
}

void giveItem(CommandCall& call) {
    // Called for its check alone: an unknown item fails here, before it can reach the inventory.
    itemNamed(call.arg(0));
    const auto person = call.personOrNone(1);
    inventory().acquire(call.arg(0));
    call.conv.waiting = true;
    // Without a person, or with one the room lacks, the popup goes to the player's figure.
    CommandCall::field().showPopup(makePoemPopup(call.arg(0), person ? person : Field::PC, true));
    Audio::sfx("confirm");
}

constexpr auto COMMANDS = std::to_array<Command>({
    {"JOIN", 0, join},
    {"LEAVE", 1, leave},
    {"PARTY", 1, party},
    {"COSTUME", 2, costume},
    {"SETMOOD", 0, setMood},
    {"RESETITEMS", 0, resetItems},
    {"EQUIP", 2, equip},
    {"GIVEITEM", 1, giveItem},
});

} // namespace

std::span<const Command> partyCommands() {
    return COMMANDS;
}

} // namespace nl
