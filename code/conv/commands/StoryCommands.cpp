// The commands that record what has happened, and lead on to another conversation, a battle or the episode's end.

#include "code/conv/BattleTalk.h"
#include "code/conv/Conversation.h"
#include "code/conv/commands/Command.h"
#include "code/data/Arena.h"
#include "code/data/Character.h"
#include "code/data/GameData.h"
#include "code/data/SaveDocument.h"
#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"

namespace nl {
namespace {

// "VAR met 1" stores "1" under met, while "VAR met" erases the entry.
void setVariable(CommandCall& call) {
    if (call.args.size() > 1) {
        GameData::cleared.set(call.arg(0), call.arg(1));
    } else {
        GameData::cleared.erase(call.arg(0));
    }
}

// "SPLIT 2" sets the split on the figure spoken to, which must be an NPC. "SPLIT 2 !" stores 2 in
// permavars under the id of whatever is spoken to, and "SPLIT 0 !" erases that entry.
void setSplit(CommandCall& call) {
    if (call.arg(1) != "!") {
        call.figureSpokenTo()->split = call.number(0);
    } else if (call.number(0) == 0) {
        GameData::permavars.erase(call.spokenTo().id);
    } else {
        GameData::permavars.set(call.spokenTo().id, call.number(0));
    }
}

// Each run stores the opposite of what hasCleared answers for the key, which is the id with "_alt"
// added.
void toggleAlt(CommandCall& call) {
    const std::string key = call.spokenTo().id + "_alt";
    GameData::cleared.set(key, !GameData::hasCleared(key));
}

void raiseChat(CommandCall& call) {
    GameData::cleared.set("CHAT", call.number(0));
    CommandCall::field().showChatAlert();
}

/// The talk ends first, so a name that the episode lacks leaves the party free rather than talking on. With no name
/// it only ends.
void handOver(CommandCall& call) {
    call.conv.end();
    // Set before the look-up, so the node's later lines are dropped even when the name is unknown.
    call.endsNode = true;
    if (call.arg(0).empty()) {
        return;
    }
    // A clone is talked through, so that follow works on the copy and not on the conversation that
    // was looked up.
    const auto following = call.conversation(0)->clone();
    following->follow(call.conv);
    CommandCall::field().talk(call.conv.talking, following);
}

std::vector<StatsPtr> foesOfGroup(const std::string& id) {
    Encounters* group = CommandCall::field().episode->findEncounter(id);
    // An empty group fails just like an unknown one, so a battle does not start from an empty
    // list.
    if (group == nullptr || group->list.empty()) {
        CommandCall::fail("Encounter group not found!");
    }
    return group->execute(false);
}

/// Each token is a character and a variation, as "steele_1".
std::vector<StatsPtr> foesOfCast(std::span<const std::string> tokens) {
    std::vector<StatsPtr> foes;
    for (const std::string& token : tokens) {
        const Speaker who = Speaker::parse(token);
        const Character* character = Character::find(who.id);
        // An unknown character is pushed as null and caught by the test just below, so a list that
        // is returned holds no nulls.
        foes.push_back(character != nullptr ? character->toStats(who.variation) : nullptr);
        if (!foes.back()) {
            CommandCall::fail(token + " cannot be fought.");
        }
    }
    return foes;
}

// Takes either a group with optional music or a cast. "BATTLE * steele_1 deugan_0 boss" fights the
// two characters to the music boss: of four arguments, the subspan takes 4 - 2 = 2, starting after
// the star. A group without music gets "boss".
void battle(CommandCall& call) {
    // Needing more than one argument also keeps size() - 2 below from wrapping round, as the size
    // is unsigned.
    const bool ofCast = call.arg(0) == "*" && call.args.size() > 1;
    if (Arena::BATTLE_MODE) {
        CommandCall::fail("A battle is under way already.");
    }
    auto foes = ofCast ? foesOfCast(std::span(call.args).subspan(1, call.args.size() - 2)) : foesOfGroup(call.arg(0));
    const std::string music = ofCast ? call.args.back() : call.args.size() > 1 ? call.arg(1) : "boss";
    // Skipping is switched off and waiting set before the battle starts, so the talk stands still
    // meanwhile.
    call.conv.skipping = false;
    call.conv.waiting = true;
    CommandCall::field().startBattle(std::move(foes), music);
    BattleTalk::markScripted();
}

void endBattle(CommandCall& /*call*/) {
    if (!Arena::BATTLE_MODE) {
        CommandCall::fail("No battle is under way.");
    }
    // close is handed to the fade as a callback, not called here.
    Director::SELF->fade(BattleTalk::close);
}

void endEpisode(CommandCall& /*call*/) {
    // Recorded before the fade starts; the end screen itself is shown from the callback.
    GameData::clear(SaveDocument::END_OF_EPISODE);
    Director::SELF->fade([] { Director::SELF->showEndOfEpisode(); }, FadeTrans::SPEED_VERY_SLOW, true);
}

// BATTLECONV looks its conversation up before queueing the name, so an unknown one fails on this
// line instead of being queued.
constexpr auto COMMANDS = std::to_array<Command>({
    {"VAR", 1, setVariable},
    {"SPLIT", 1, setSplit},
    {"ALT", 0, toggleAlt},
    {"CHAT", 1, raiseChat},
    {"MAPNODE", 1, [](CommandCall& call) { GameData::clear("MAPNODE_" + call.arg(0)); }},
    {"ENCYCLOPAEDIA", 1, [](CommandCall& call) { GameData::addToEncyclopaedia(call.arg(0)); }},
    {"CONV", 0, handOver},
    {"BATTLE", 1, battle},
    {"BATTLECONV", 1, [](CommandCall& call) { BattleTalk::queueComment(call.conversation(0)->name); }},
    {"END_BATTLE", 0, endBattle},
    {"END_EPISODE", 0, endEpisode},
});

} // namespace

std::span<const Command> storyCommands() {
    return COMMANDS;
}

} // namespace nl
