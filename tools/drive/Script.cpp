/*
 * Runs scripts line by line. The line's first word picks a command from the three tables, and the
 * command takes its arguments off the front of the same ScriptLine, whose rest_ shrinks with each
 * reading. A failure of any step stops the script with an error that names the place and the line.
 */
#include "tools/drive/Script.h"

#include "code/gui/widgets/Director.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "tools/drive/Driver.h"
#include "tools/drive/walkthrough/Walkthrough.h"

#include <fmt/core.h>

#include <istream>
#include <utility>

namespace nl {
namespace {

// clang-format off
constexpr auto NAMED_KEYS = std::to_array<std::pair<std::string_view, int>>({
    {"LEFT", KeyCode::LEFT},     {"UP", KeyCode::UP},         {"RIGHT", KeyCode::RIGHT},         {"DOWN", KeyCode::DOWN},
    {"ENTER", KeyCode::ENTER},   {"SPACE", KeyCode::SPACE},   {"ESCAPE", KeyCode::ESCAPE},       {"TAB", KeyCode::TAB},
    {"SHIFT", KeyCode::SHIFT},   {"HOME", KeyCode::HOME},     {"CONTROL", KeyCode::CONTROL},     {"END", KeyCode::END},
    {"DELETE", KeyCode::DELETE}, {"BACK", KeyCode::BACK},     {"BACKSPACE", KeyCode::BACKSPACE}, {"MENU", KeyCode::MENU},
    {"SEMICOLON", KeyCode::SEMICOLON},
});
// clang-format on

const ScriptCommand& commandNamed(std::string_view name) {
    // The groups are searched in this order, so a name in two of them would mean the earlier one.
    for (const auto group : {basicCommands(), battleCommands(), walkthroughCommands()}) {
        if (const auto found = std::ranges::find(group, name, &ScriptCommand::name); found != group.end()) {
            return *found;
        }
    }
    throw DriveError("there is no such command");
}

void checkAssets(const Driver& driver) {
    if (const auto& missing = Director::assets->missing(); driver.assetsMustExist && !missing.empty()) {
        throw DriveError(fmt::format("the game asked for the missing {}", *missing.begin()));
    }
}

void runStep(const ScriptStep& step, Driver& driver, Walkthrough& player, std::ostream& out) {
    const std::string_view text = trimmed(step.text);
    if (text.empty() || text.starts_with('#')) {
        return;
    }
    try {
        ScriptLine line(driver, player, out, text);
        commandNamed(line.word()).run(line);
        // Can be judged only now, since each command decides how many words it takes.
        if (!line.atEnd()) {
            throw DriveError("the line has too many words");
        }
        // Checked after each step, so that a missing asset is blamed on the line that made the
        // game ask for it.
        checkAssets(driver);
    } catch (const std::exception& error) {
        throw DriveError(fmt::format("{}: {}: {}", step.where, text, error.what()));
    }
}

} // namespace

std::string ScriptLine::word() {
    if (atEnd()) {
        throw DriveError("the line has too few words");
    }
    // On the last word find gives npos, and substr takes all that is left. "tap 10 20" yields
    // "tap" and leaves "10 20".
    std::string taken(rest_.substr(0, rest_.find(' ')));
    rest_ = trimmed(rest_.substr(taken.size()));
    return taken;
}

double ScriptLine::number() {
    const std::string taken = word();
    // NaN is how parseNumber reports a word that is no number.
    if (std::isnan(parseNumber(taken))) {
        throw DriveError(fmt::format("\"{}\" is not a number", taken));
    }
    return parseNumber(taken);
}

int ScriptLine::integer() {
    return toInt(number());
}

Point ScriptLine::point() {
    // Braces fix the order, x before y; a call's parentheses would not.
    return {number(), number()};
}

int ScriptLine::keyCode() {
    const std::string name = toUpper(word());
    // A letter or digit is its own key code, in upper case: "w" gives 'W', 87.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])) != 0) {
        return name[0];
    }
    for (const auto& [keyName, code] : NAMED_KEYS) {
        if (keyName == name) {
            return code;
        }
    }
    throw DriveError(fmt::format("there is no key \"{}\"", name));
}

std::string ScriptLine::text() {
    if (atEnd()) {
        throw DriveError("the line has too few words");
    }
    // Empties the rest, so that the check for left-over words passes.
    return std::string(std::exchange(rest_, {}));
}

void runScript(Driver& driver, std::span<const ScriptStep> script, std::ostream& out) {
    // What went missing before the first step is reported without a line to blame.
    checkAssets(driver);
    // One player serves the whole script, so what it holds carries over from step to step.
    Walkthrough player(driver);
    for (const ScriptStep& step : script) {
        runStep(step, driver, player, out);
    }
}

void runScript(Driver& driver, std::istream& script, std::ostream& out) {
    checkAssets(driver);
    Walkthrough player(driver);
    std::string text;
    // Blank lines and remarks are counted too, so the number matches the file.
    for (int number = 1; std::getline(script, text); ++number) {
        runStep({fmt::format("line {}", number), text}, driver, player, out);
    }
}

} // namespace nl
