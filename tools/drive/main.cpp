#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

int main(int argc, char** argv) try {
    CLI::App app("Plays Nightloom from a script, with no window. The lines are in docs/driver.md.");
    nl::Options options;
    std::uint64_t seed = 1;
    bool editor = false;
    bool verbose = false;
    std::string script;
    options.declare(app);
    app.add_option("--seed", seed, "The seed of all chance");
    app.add_flag("--editor", editor, "Drive the developer build");
    app.add_flag("--verbose", verbose, "Write the debug log");
    app.add_option("script", script, "A file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);
    nl::Log::setVerbose(verbose);

    std::istringstream file(script == "-" ? "" : nl::readFile(script));
    nl::Driver driver(options, seed, editor);
    nl::runScript(driver, script == "-" ? std::cin : file, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    nl::Log::error("{}", error.what());
    return EXIT_FAILURE;
}
