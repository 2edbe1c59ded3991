/*
 * Runs the script lines of a command node. ConvNode::action splits the node's words into lines and
 * tokens, and run finds the first token in one of the four subject tables and calls its function
 * with a CommandCall made for that line. The look-ups below are shared by those functions and
 * report a miss by throwing a Fault, which the loop catches line by line, so a bad line does not
 * stop the ones after it. A command acts on the talk through call.conv, and stops the remaining
 * lines through endsNode.
 */
#include "code/conv/commands/Command.h"

#include "code/conv/BattleTalk.h"
#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/field/Waypoint.h"
#include "code/utils/Audio.h"
#include "code/utils/Misc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

namespace nl {
namespace {

// Turns a null into a Fault carrying the given reason, so callers may dereference the result
// without a check.
template <class Found>
std::shared_ptr<Found> required(std::shared_ptr<Found> found, const std::string& orElse) {
    if (!found) {
        CommandCall::fail(orElse);
    }
    return found;
}

// Both checks come before the call, so a command may count on as many arguments as its table entry
// demands.
void run(std::string_view name, CommandCall& call) {
    const Command* command = Command::find(name);
    if (command == nullptr) {
        CommandCall::fail("There is no such command.");
    }
    if (call.args.size() < command->arguments) {
        CommandCall::fail(fmt::format("It needs {} arguments.", command->arguments));
    }
    // A copy, since commands change the vector in place. The comparison takes in order as well as
    // membership, and a command that ends with the same list reports nothing.
    const std::vector<std::string> formerParty = GameData::party;
    command->run(call);
    if (GameData::party != formerParty) {
        BattleTalk::partyChanged();
    }
}

} // namespace

void ConvNode::action() const {
    auto& conversation = dynamic_cast<Conversation&>(*convRef);
    for (const std::string& line : split(Misc::properLinebreaks(words), '\n')) {
        if (line.empty()) {
            continue;
        }
        Log::debug("{}", line);
        const auto tokens = split(line, ' ');
        // A fresh call for each line: "WAIT 2" runs WAIT with the single argument "2".
        CommandCall call{conversation, *this, {tokens.begin() + 1, tokens.end()}};
        // Inside the loop, so that a Fault skips one line. Other exceptions pass through and end
        // the whole action.
        try {
            run(tokens.front(), call);
        } catch (const CommandCall::Fault& fault) {
            Log::warn("In the conversation {}, \"{}\" is skipped: {}", conversation.name, line, fault.what());
        }
        // Read after the catch as well: a command that sets endsNode and then fails, as CONV does
        // for an unknown name, still ends the node.
        if (call.endsNode) {
            return;
        }
    }
}

// The match is exact and the first one wins, in the order staging, party, story, effects. The
// pointer leads into a static table, not into the span copied here, so it stays valid.
const Command* Command::find(std::string_view name) {
    for (const auto subject : {stagingCommands(), partyCommands(), storyCommands(), effectCommands()}) {
        if (const auto found = std::ranges::find(subject, name, &Command::name); found != subject.end()) {
            return &*found;
        }
    }
    return nullptr;
}

int CommandCall::number(std::size_t index) const {
    return parseInt(arg(index));
}

// Compares whole tokens at any position, so a flag need not come last.
bool CommandCall::has(std::string_view word) const {
    return std::ranges::find(args, word) != args.end();
}

void CommandCall::failAloud(const std::string& reason) {
    // The sound has to come first, because fail does not return.
    Audio::sfx("error");
    fail(reason);
}

// Fails without a current room even if a Field exists, which is what lets room() dereference its
// room unchecked.
Field& CommandCall::field() {
    return *required(Field::room ? Field::SELF : nullptr, "No episode is being played.");
}

Room& CommandCall::room() {
    return *field().room;
}

std::shared_ptr<FieldObject> CommandCall::personOrNone(std::size_t index) const {
    return arg(index).empty() ? nullptr : room().findPerson(arg(index));
}

// A thing in the room that is not an NPC fails the cast and is reported just like a missing one.
std::shared_ptr<NPC> CommandCall::person(std::size_t index, const std::string& orElse) const {
    return required(std::dynamic_pointer_cast<NPC>(personOrNone(index)), orElse);
}

std::shared_ptr<Waypoint> CommandCall::waypoint(std::size_t index, const std::string& orElse) const {
    return required(arg(index).empty() ? nullptr : room().find<Waypoint>(arg(index)), orElse);
}

std::shared_ptr<Conversation> CommandCall::conversation(std::size_t index) const {
    return required(arg(index).empty() ? nullptr : field().episode->findConvByName(arg(index)),
                    "Conversation not found!");
}

// The reference stays good after the temporary pointer is gone because conv.talking still holds
// the object.
FieldObject& CommandCall::spokenTo() const {
    return *required(conv.talking, "Nothing is being spoken to.");
}

// Stricter than spokenTo: a talking thing that is not an NPC fails here.
std::shared_ptr<NPC> CommandCall::figureSpokenTo() const {
    return required(std::dynamic_pointer_cast<NPC>(conv.talking), "Nobody is being spoken to.");
}

} // namespace nl
