#include "code/Main.h"
#include "platform/audio/Mixer.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/Window.h"
#include "tools/bench/bare/BareWindow.h"
#include "tools/bench/game/GameChild.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScriptFile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace nl {
namespace {

void announceArrival() {
    std::puts("there");
    std::fflush(stdout);
}

void showTitle(const Options& options) {
    Window window("Nightloom", options.width, options.height, Window::Mode::Windowed);
    const auto mixer = Mixer::open();
    Main program(options, window, *mixer, nullptr, nullptr);
    MainLoop loop(program.stage());
    while (!Game::SELF->panel && loop.pumpEvents()) {
        loop.advance();
    }
    BareWindow::finishDrawing();
    announceArrival();
}

void playStory(const Options& options) {
    Driver driver(options, 1, false);
    // A player's game has a screen to fill and keeps its effects decoded, so both count towards the memory.
    driver.runFrame = [&driver](Stage& stage) {
        stage.step();
        if (driver.framesRun() % FRAMES_A_PICTURE == 0) {
            stage.present();
            BareWindow::finishDrawing();
        }
    };
    const auto aloud = Mixer::open();
    driver.mixer().onEffect = [&](const std::string& name) { aloud->playEffect(*Director::assets->sound(name), 0); };

    // A restart only goes back to the title here, so that one process sees it all.
    std::ostringstream printed;
    for (const Sitting& sitting : readScriptFile(NIGHTLOOM_STORY_SCRIPT)) {
        Game::SELF->exitToTitle("");
        runScript(driver, sitting, printed);
    }
    announceArrival();
}

} // namespace
} // namespace nl

/// Run by nightloom-bench, which has chosen the devices: a role, then a home folder.
int main(int argc, char** argv) try {
    const std::string_view role = argc == 3 ? argv[1] : "";
    const nl::Options options{.width = nl::BareWindow::WIDTH,
                              .height = nl::BareWindow::HEIGHT,
                              .data = nl::programFolder(),
                              .home = argc == 3 ? argv[2] : ""};
    if (role == nl::TITLE_ROLE) {
        nl::showTitle(options);
    } else if (role == nl::STORY_ROLE) {
        nl::playStory(options);
    } else {
        std::fprintf(stderr, "Usage: %s %s|%s HOME\n", argv[0], nl::TITLE_ROLE.data(), nl::STORY_ROLE.data());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    nl::Log::error("{}", error.what());
    return EXIT_FAILURE;
}
