#include "code/Options.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Folders.h"
#include "platform/runtime/Log.h"
#include "tools/bench/ProcessBench.h"
#include "tools/bench/Report.h"
#include "tools/bench/SaveBench.h"
#include "tools/bench/SceneBench.h"
#include "tools/bench/bare/BareWindow.h"

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>

BENCHMARK(nl::benchmarkConcurrentSaves)
    ->Name("ConcurrentSaves")
    ->ArgName("clients")
    ->Arg(100)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(nl::benchmarkConcurrentSavesUnderAttack)
    ->Name("ConcurrentSavesUnderAttack")
    ->ArgName("clients")
    ->Arg(100)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

namespace {

/// With no display the windows open off the screen, the bare one like the game's; with no sound device asked for, none
/// is heard.
void chooseDevices() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

/// The scenes are measured as a player's first start meets them, on a driver that has built none of the game's
/// programs. Set before this process starts its own GPU driver, and after the children of the other parts have been
/// started.
void disableShaderCache() {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

nl::Options optionsFor(const std::filesystem::path& home) {
    return {
        .width = nl::BareWindow::WIDTH, .height = nl::BareWindow::HEIGHT, .data = nl::programFolder(), .home = home};
}

int measure(int argc, char** argv) {
    CLI::App app("Measures Nightloom against its targets. See docs/performance.md.");
    std::vector<std::string> parts{"start", "playthrough", "scenes", "saves"};
    bool shaderCache = false;
    app.add_option("parts", parts, "What to measure; all of it by default")->check(CLI::IsMember(std::vector(parts)));
    app.add_flag("--shader-cache", shaderCache,
                 "Let the scenes use the GPU driver's cache of built programs, as a second start of the game does");
    CLI11_PARSE(app, argc, argv);
    const auto wanted = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };

    chooseDevices();
    nl::Report report;
    // The children come first: a child's peak memory starts from its parent's.
    if (wanted("start")) {
        nl::measureStartUp(report);
    }
    if (wanted("playthrough")) {
        nl::measurePlaythrough(report);
    }
    if (wanted("scenes")) {
        if (!shaderCache) {
            disableShaderCache();
        }
        nl::measureScenes(report, optionsFor(nl::TemporaryFolder().path()), shaderCache);
    }
    if (wanted("saves")) {
        nl::Report::heading("The save service");
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try { return measure(argc, argv); } catch (const std::exception& error) {
    nl::Log::error("{}", error.what());
    return EXIT_FAILURE;
}
