#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class ConvNode;
class Conversation;
class Field;
class FieldObject;
class NPC;
class Room;
class Waypoint;

/// One line of a command node as it runs: its arguments, and the look-ups that commands share.
/// A look-up that finds nothing calls `fail`.
class CommandCall {
public:
    /// What `fail` throws. The line is logged and skipped, and the talk goes on.
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Conversation& conv;
    const ConvNode& node;
    /// The tokens after the command's name.
    std::vector<std::string> args;
    /// Set by a command after which the node's later lines do not run.
    bool endsNode = false;

    /// Empty, and 0, past the last argument.
    std::string arg(std::size_t index) const { return index < args.size() ? args[index] : ""; }
    int number(std::size_t index) const;
    /// Whether the word stands anywhere among the arguments.
    bool has(std::string_view word) const;

    [[noreturn]] static void fail(const std::string& reason) { throw Fault(reason); }
    /// Fails with the sound "error" as well.
    [[noreturn]] static void failAloud(const std::string& reason);

    static Field& field();
    static Room& room();
    /// What the token names in the current room, or null. A missing token names nothing, whatever things lack a name.
    std::shared_ptr<FieldObject> personOrNone(std::size_t index) const;
    std::shared_ptr<NPC> person(std::size_t index, const std::string& orElse = "Person not found!") const;
    std::shared_ptr<Waypoint> waypoint(std::size_t index, const std::string& orElse = "Waypoint not found!!") const;
    std::shared_ptr<Conversation> conversation(std::size_t index) const;
    FieldObject& spokenTo() const;
    std::shared_ptr<NPC> figureSpokenTo() const;
};

/// One script command. docs/script-reference.md says what each does.
struct Command {
    std::string_view name;
    /// How many arguments it cannot do without: with fewer, the line is logged and skipped. A command whose own
    /// look-ups tell what is missing, with the sound "error" where players should hear it, counts none.
    std::size_t arguments;
    void (*run)(CommandCall&);

    /// Null for an unknown name.
    static const Command* find(std::string_view name);
};

/// The table, by subject.
std::span<const Command> stagingCommands();
std::span<const Command> partyCommands();
std::span<const Command> storyCommands();
std::span<const Command> effectCommands();

} // namespace nl
