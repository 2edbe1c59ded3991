/*
 * Fills in the defaults for the command line and binds the flags to the fields of `Options`.
 * `declare()` has to run before the parse, so that a flag left out keeps its default. The object
 * must outlive the parse, because the flags write straight into it.
 */
#include "code/Options.h"

#include "code/utils/BuildSettings.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <CLI/CLI.hpp>

namespace nl {
namespace {

constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

/// A build has the data beside the program; an installation has it under share/.
std::filesystem::path defaultDataFolder() {
    const auto installed = (programFolder() / "../share/nightloom").lexically_normal();
    // The installed folder wins only if it exists and no media lies beside the program. Otherwise
    // the program's own folder is returned, whether or not it holds data.
    return !exists(programFolder() / "media") && exists(installed) ? installed : programFolder();
}

void readScreenSize(const std::string& text, Options& options) {
    const auto sides = split(text, 'x');
    const auto isSide = [](std::string_view side) {
        return parseInt(side) >= SMALLEST_SIDE && parseInt(side) <= LARGEST_SIDE;
    };
    // Both bounds are inclusive: 200x8192 passes, while 1280x199 fails on its height. The throw
    // comes before either field is written.
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide)) {
        throw CLI::ValidationError("--screen", "a size is written like 1280x720, each side from 200 to 8192");
    }
    options.width = parseInt(sides[0]);
    options.height = parseInt(sides[1]);
}

} // namespace

void Options::declare(CLI::App& app) {
    data = defaultDataFolder();
    home = userDataFolder() / "nightloom";
    server = BuildSettings::SERVER_URL;

    app.failure_message(CLI::FailureMessage::help);
    app.add_option_function<std::string>(
           "--screen", [this](const std::string& text) { readScreenSize(text, *this); },
           "The device's size in pixels (1280x720)")
        ->type_name("WxH");
    app.add_option("--data", data, "The folder that holds media/ and episodes/")->type_name("DIR");
    app.add_option("--home", home, "The folder of the save store")->type_name("DIR");
    app.add_option("--server", server, "The save server; without one, saves stay on this device")->type_name("URL");
}

} // namespace nl
