/*
 * Plays a script against a game without a window and turns the outcome into an exit code. `main`
 * reads the flags, then gives standard input to `play` as one stream, but a file to `playFile`,
 * which plays it sitting by sitting. Each `play` builds a driver of its own. An exception from a
 * script ends in `main`'s handler as a logged error and a failure.
 */
#include "platform/runtime/Log.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScriptFile.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace nl {
namespace {

struct Flags {
    Options options;
    std::uint64_t seed = 1;
    bool editor = false;
    bool strict = false;
};

template <class Script>
int play(const Flags& flags, Script& script) {
    // The listener shares this count, so it stays valid if something is logged after this call has
    // returned.
    const auto faults = std::make_shared<int>(0);
    Log::listen([faults](Log::Level level, std::string_view) { *faults += level >= Log::Level::Warning ? 1 : 0; });
    Driver driver(flags.options, flags.seed, flags.editor);
    runScript(driver, script, std::cout);
    return flags.strict && *faults > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

/// Every sitting but the last is played by a child, so that each begins in a program that has seen nothing yet.
int playFile(const Flags& flags, const std::string& file) {
    const std::vector<Sitting> sittings = readScriptFile(file);
    for (const Sitting& sitting : std::span(sittings).first(sittings.size() - 1)) {
        const pid_t child = fork();
        if (child == 0) {
            // The child returns through `main`, so this result becomes the exit status that the
            // parent waits for.
            return play(flags, sitting);
        }
        // Waiting here keeps the sittings in order, and the first that fails stops the rest.
        if (int status = 0; child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
            return EXIT_FAILURE;
        }
    }
    return play(flags, sittings.back());
}

} // namespace
} // namespace nl

int main(int argc, char** argv) try {
    CLI::App app("Plays Nightloom from a script, with no window. The lines are in docs/driver.md.");
    nl::Flags flags;
    bool verbose = false;
    std::string script;
    flags.options.declare(app);
    app.add_option("--seed", flags.seed, "The seed of all chance");
    app.add_flag("--editor", flags.editor, "Drive the developer build");
    app.add_flag("--strict", flags.strict, "Fail if the game logs a fault in its data");
    app.add_flag("--verbose", verbose, "Write the debug log");
    app.add_option("script", script, "A file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);
    nl::Log::setVerbose(verbose);

    return script == "-" ? nl::play(flags, std::cin) : nl::playFile(flags, script);
} catch (const std::exception& error) {
    nl::Log::error("{}", error.what());
    return EXIT_FAILURE;
}
