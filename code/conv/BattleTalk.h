#pragma once

#include <memory>
#include <string>

namespace nl {

class Conversation;
class Model;

/// All that conversations and their commands ask of the battle.
struct BattleTalk {
    /// The battle's puppet of that party member or, failing one, that foe. Null outside a battle.
    static std::shared_ptr<Model> puppetOf(std::string_view character);

    /// Lets the battle go on, if this was the conversation shown over it.
    static void conversationEnded(const Conversation& ended);

    /// The battle that has just been started was a script's doing.
    static void markScripted();
    /// Has the battle play that conversation between two of its steps.
    static void queueComment(const std::string& name);
    /// A script has changed who is in the party. Outside a battle, nothing follows.
    static void partyChanged();
    /// Ends the battle under way, unfinished.
    static void close();
};

} // namespace nl
