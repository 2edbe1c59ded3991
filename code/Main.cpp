#include "code/Main.h"

#include "code/utils/BuildSettings.h"
#include "platform/audio/Mixer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/Window.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

namespace nl {

int Main::run(int argc, char** argv, Game::EditorFactory makeEditor, FileDialogs* dialogs) {
    CLI::App app("Nightloom, a story of dreams and loose threads");
    Options options;
    bool fullscreen = false;
    bool verbose = false;
    options.declare(app);
    app.add_flag("--fullscreen", fullscreen, "Fill the whole display");
    app.add_flag("--verbose", verbose, "Write the debug log");
    CLI11_PARSE(app, argc, argv);
    Log::setVerbose(verbose);

    std::optional<Window> window;
    try {
        window.emplace("Nightloom", options.width, options.height,
                       fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
        const auto mixer = Mixer::open();
        Main program(options, *window, *mixer, std::move(makeEditor), dialogs);
        MainLoop(program.stage()).run();
    } catch (const std::exception& error) {
        Log::error("{}", error.what());
        if (window) {
            window->showError(error.what());
        }
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

Main::Allocator::Allocator() {
    // Sheets, captures and sounds are decoded into large buffers that live briefly. With the threshold fixed, each goes
    // back to the system when freed; glibc would otherwise raise it after the first and keep the later ones resident.
    constexpr int LARGE = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE);
    // The threads that read files, puppets and sheets would each be given a heap of their own, whose free space stays
    // resident once they are done; they allocate little enough to share one.
    mallopt(M_ARENA_MAX, 1);
}

Main::Main(const Options& options, Window& window, Mixer& mixer, Game::EditorFactory makeEditor, FileDialogs* dialogs)
    : assets_(options.data), backend_({.gameId = BuildSettings::GAME_ID,
                                       .gameKey = BuildSettings::GAME_KEY,
                                       .home = options.home,
                                       .serverUrl = options.server}),
      stage_(window, /*multitouch=*/!makeEditor) {
    LOCAL_VERSION = makeEditor != nullptr;
    measure(window.width(), window.height());
    window.keepAwake();
    stage_.setRoot(std::make_shared<Game>(
        Director::Platform{stage_, mixer, backend_, assets_, dialogs, !options.server.empty()}, std::move(makeEditor)));
}

} // namespace nl
