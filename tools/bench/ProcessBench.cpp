#include "tools/bench/ProcessBench.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Folders.h"
#include "tools/bench/Report.h"
#include "tools/bench/Samples.h"
#include "tools/bench/game/GameChild.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace nl {
namespace {

constexpr std::string_view BARE_WINDOW = "nightloom-bare-window";

struct Run {
    /// From launch to the program's first output.
    double milliseconds;
    double peakMegabytes;
};

/// Runs one of the programs beside this one to its end.
Run run(std::string_view name, std::vector<std::string> words = {}) {
    std::string program = programFolder() / name;
    std::vector<char*> arguments{program.data()};
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);

    const auto watch = Stopwatch::wall();
    pid_t child = 0;
    const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(writeEnd);
    char first = 0;
    const bool spoke = read(readEnd, &first, 1) == 1;
    const double milliseconds = watch.elapsed();

    int status = 0;
    rusage usage{};
    const bool succeeded = started && wait4(child, &status, 0, &usage) == child && status == 0 && spoke;
    close(readEnd);
    if (!succeeded) {
        throw std::runtime_error(fmt::format("a run of {} failed", name));
    }
    return {milliseconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

} // namespace

void measureStartUp(Report& report) {
    constexpr int RUNS = 15;
    // Only the first run has a save store to make.
    const TemporaryFolder home;
    Samples bare;
    Samples game;
    for (int i = 0; i < RUNS; ++i) {
        bare.add(run(BARE_WINDOW).milliseconds);
        game.add(run(GAME_CHILD, {std::string(TITLE_ROLE), home.path()}).milliseconds);
    }
    Report::heading("Starting");
    report.add({"to the title screen", game.median() / bare.median(), 2, "x",
                fmt::format("{:.0f} ms; a bare window {:.0f} ms (medians)", game.median(), bare.median())});
}

void measurePlaythrough(Report& report) {
    const Run bare = run(BARE_WINDOW);
    // The first texture that anything draws brings the GPU driver's shader compiler into memory: shown for scale.
    const Run tiled = run(BARE_WINDOW, {"tiles"});
    const Run story = run(GAME_CHILD, {std::string(STORY_ROLE), TemporaryFolder().path()});
    Report::heading("The whole playthrough");
    report.add({"time", story.milliseconds / 1000, 30, "s", fmt::format("drawing one frame in {}", FRAMES_A_PICTURE)});
    report.add({"peak memory, above bare", story.peakMegabytes - bare.peakMegabytes, 52, "MB",
                fmt::format("{:.0f} MB; a bare window {:.0f} MB, or {:.0f} MB once it has drawn tiles",
                            story.peakMegabytes, bare.peakMegabytes, tiled.peakMegabytes)});
}

} // namespace nl
