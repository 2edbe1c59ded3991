#pragma once

#include "platform/display/Geometry.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace nl {

class Driver;
struct Walkthrough;

/// One line of a script after its command's name, with what the command works on.
class ScriptLine {
public:
    Driver& driver;
    Walkthrough& player;
    std::ostream& out;

    ScriptLine(Driver& target, Walkthrough& walkthrough, std::ostream& output, std::string_view arguments)
        : driver(target), player(walkthrough), out(output), rest_(arguments) {}

    /// Each takes the next argument, and throws `DriveError` when that is missing or malformed.
    std::string word();
    double number();
    int integer();
    Point point();
    int keyCode();
    /// All that is left of the line.
    std::string text();

    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

struct ScriptCommand {
    std::string_view name;
    void (*run)(ScriptLine&);
};

/// Fingers, keys, waiting and looking.
std::span<const ScriptCommand> basicCommands();
/// The command wheel, targets and reactions.
std::span<const ScriptCommand> battleCommands();
/// Walking, reading and fighting, as a walkthrough would put them.
std::span<const ScriptCommand> walkthroughCommands();

/// One line of a script, with its place for the message if it fails.
struct ScriptStep {
    std::string where;
    std::string text;
};

/// Runs a script of one command a line; "#" starts a remark. Throws `DriveError`, naming the line that failed.
void runScript(Driver& driver, std::span<const ScriptStep> script, std::ostream& out);
/// The same, running each line as soon as it arrives.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

} // namespace nl
