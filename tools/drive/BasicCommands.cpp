/*
 * Binds the general script commands to the driver's methods. A command's function takes its
 * arguments from the line in the order they are written, then makes the driver act or wait.
 * Script.cpp looks the commands up here by name and checks afterwards that nothing is left on the
 * line.
 */
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

#include <array>
#include <ostream>

namespace nl {
namespace {

// The method is a template argument, so each instance is a plain function that fits the table:
// "down 1 40 60" puts finger 1 at (40, 60).
template <void (Driver::*ACT)(int, Point)>
void finger(ScriptLine& line) {
    // Read in a statement of its own, because C++ leaves the order of a call's arguments open.
    const int id = line.integer();
    (line.driver.*ACT)(id, line.point());
}

void drag(ScriptLine& line) {
    const Point from = line.point();
    const Point to = line.point();
    line.driver.drag(from, to, line.integer());
}

void expectScreen(ScriptLine& line) {
    const std::string name = line.word();
    // The name is compared before a frame runs, so a screen already there costs no time.
    if (!line.driver.waitFor([&] { return Driver::screenName() == name; })) {
        throw DriveError("the screen is still " + Driver::screenName());
    }
}

void answerDialog(ScriptLine& line) {
    // Takes the rest of the line, so a file name may hold spaces.
    const std::string file = line.text();
    line.driver.dialogs().answer(file == "cancel" ? "" : file);
    line.driver.wait();
}

constexpr auto COMMANDS = std::to_array<ScriptCommand>({
    {"wait", [](ScriptLine& line) { line.driver.wait(line.integer()); }},
    {"until", [](ScriptLine& line) { line.driver.until(line.text()); }},
    {"until-screen", expectScreen},
    {"tap", [](ScriptLine& line) { line.driver.tap(line.point()); }},
    {"tap-text", [](ScriptLine& line) { line.driver.tapText(line.text()); }},
    {"tap-picture", [](ScriptLine& line) { line.driver.tapPicture(line.word()); }},
    {"tap-two", [](ScriptLine& line) { line.driver.twoFingerTap(line.point()); }},
    {"down", finger<&Driver::down>},
    {"move", finger<&Driver::move>},
    {"up", finger<&Driver::up>},
    {"drag", drag},
    {"wheel", [](ScriptLine& line) { line.driver.wheel(line.integer()); }},
    {"key", [](ScriptLine& line) { line.driver.key(line.keyCode()); }},
    {"press", [](ScriptLine& line) { line.driver.press(line.keyCode()); }},
    {"release", [](ScriptLine& line) { line.driver.release(line.keyCode()); }},
    {"type", [](ScriptLine& line) { line.driver.type(line.text()); }},
    {"dialog", answerDialog},
    {"episode", [](ScriptLine& line) { line.driver.episode(line.integer()); }},
    {"shot", [](ScriptLine& line) { line.driver.shot(line.text()); }},
    {"state", [](ScriptLine& line) { line.out << line.driver.state() << '\n'
                                              << std::flush; }},
});

} // namespace

std::span<const ScriptCommand> basicCommands() {
    return COMMANDS;
}

} // namespace nl
