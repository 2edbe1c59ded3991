#include "tools/bench/SceneBench.h"

#include "code/Game.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/gui/screens/TitleScreen.h"
#include "code/gui/widgets/Director.h"
#include "tools/bench/Report.h"
#include "tools/bench/Samples.h"
#include "tools/bench/Scenes.h"
#include "tools/bench/bare/BareWindow.h"
#include "tools/drive/Driver.h"

#include <fmt/core.h>
#include <malloc.h>

namespace nl {
namespace {

/// One frame at 60 Hz, in milliseconds: no change of screen may take longer.
constexpr double FRAME = 16;
/// The menu is opened far more often than any other screen, so it is held to a quarter of that.
constexpr double MENU = 4;

/// What a change of screen takes, in milliseconds.
struct Change {
    double usual = 0;
    double worst = 0;
};

double wallTimeOf(const std::function<void()>& work) {
    const auto watch = Stopwatch::wall();
    work();
    return watch.elapsed();
}

double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

class SceneBench {
public:
    SceneBench(Report& report, const Options& options, bool shaderCache)
        : report_(report), driver_(options, 1, false), shaderCache_(shaderCache) {
        // The driver opens its window first, since that chooses the video driver for both.
        driver_.stage().present();
        bare_.emplace();
        showTitleFadingIn();
    }

    void run() {
        measureChanges();
        measureGrowth();

        const std::vector<Scenes::Site> sites = scenes_.survey();
        const Scenes::Site& haunted = Scenes::firstHaunted(sites);
        measureRoom("The busiest room", sites.front());
        measureRoom("The busiest room with vortices", haunted);

        Report::heading("Four against four, with particles");
        Scenes::startBattle();
        measureFrames(Scenes::BATTLE_DRAW_CALLS, [this] { scenes_.castEverySpell(); });
    }

private:
    /// As the player's game does, since the renderer warms up meanwhile.
    void showTitleFadingIn() {
        driver_.runFrame = [](Stage& stage) {
            stage.step();
            stage.present();
            BareWindow::finishDrawing();
        };
        driver_.waitFor([] {
            const auto title = std::dynamic_pointer_cast<TitleScreen>(Game::SELF->panel);
            return !title || title->fadeyBits->alpha() >= 1;
        });
        driver_.runFrame = nullptr;
    }

    void measureRoom(std::string_view title, const Scenes::Site& site) {
        Report::heading(fmt::format("{}: {}, in episode {}", title, site.name, site.episode));
        scenes_.visit(site);
        measureFrames(Scenes::ROOM_DRAW_CALLS, [this] { scenes_.pace(); });
    }

    void measureFrames(std::size_t drawCallLimit, const std::function<void()>& scene) {
        // Drawing is slow without a GPU, so only some frames are drawn. The bare layer takes turns with them, which
        // spreads the machine's moods over both.
        constexpr int DRAWN_EVERY = 20;
        Samples work;
        Samples sprites;
        Samples drawCalls;
        Samples whole;
        Samples layer;
        driver_.runFrame = [&](Stage& stage) {
            if (driver_.framesRun() % DRAWN_EVERY == 0) {
                whole.add(wallTimeOf([&] {
                    stage.step();
                    stage.present();
                    BareWindow::finishDrawing();
                }));
                layer.add(wallTimeOf([this] { bare_->showTiles(); }));
                return;
            }
            const auto watch = Stopwatch::cpu();
            stage.step();
            const DrawList& frame = stage.batch();
            work.add(watch.elapsed());
            sprites.add(static_cast<double>(frame.sprites()));
            drawCalls.add(static_cast<double>(frame.batches().size()));
        };
        scene();
        driver_.runFrame = nullptr;

        report_.add({"update and batching", work.quantile(0.99), 0.5, "ms",
                     fmt::format("CPU time, 99th percentile; the median is {:.2f} ms", work.median())});
        report_.add({"draw calls", drawCalls.highest(), static_cast<double>(drawCallLimit), "",
                     fmt::format("the most in a frame; up to {} sprites", sprites.highest())});
        report_.add({"whole frame", whole.median() / layer.median(), 2.5, "x",
                     fmt::format("{:.1f} ms; a layer of tiles {:.1f} ms (medians)", whole.median(), layer.median())});
    }

    /// Decoding and uploading pictures falls on the first frame that shows them, so that frame is timed as well.
    Change timeOfChange(const std::function<void()>& change, const std::function<void()>& undo) {
        constexpr int RUNS = 15;
        Samples batched;
        Samples sent;
        for (int run = 0; run < RUNS; ++run) {
            const auto watch = Stopwatch::cpu();
            batched.add(wallTimeOf([&] {
                change();
                driver_.stage().step();
                driver_.stage().batch();
            }));
            driver_.stage().present();
            sent.add(watch.elapsed());
            BareWindow::finishDrawing();
            undo();
            driver_.wait();
        }
        return {batched.median(), sent.highest()};
    }

    /// The usual case against its own target, and the worst, a first showing, against a frame.
    void reportChange(std::string_view what, const Change& change, double usualTarget = FRAME) {
        report_.add({what, change.usual, usualTarget, "ms", "median, up to the new screen's batches"});
        report_.add({"  at a first showing", change.worst, FRAME, "ms",
                     fmt::format("at worst, with first uploads, in CPU time; {}",
                                 shaderCache_ ? "its programs cached by the GPU's driver"
                                              : "the GPU's driver caching nothing")});
    }

    void measureChanges() {
        Report::heading("Changes of screen, up to the new screen's batches");
        scenes_.visit({.episode = 1});
        driver_.stage().present();
        Change slowest;
        for (const auto& room : Scenes::walkableRooms()) {
            const Change entering = timeOfChange([&] { Scenes::enter(room); }, [] {});
            slowest = {std::max(slowest.usual, entering.usual), std::max(slowest.worst, entering.worst)};
        }
        reportChange("entering the slowest room", slowest);

        scenes_.visit(Scenes::firstHaunted(scenes_.survey()));
        reportChange("starting a battle", timeOfChange(Scenes::startBattle, Scenes::leaveBattle));
        reportChange("opening the menu",
                     timeOfChange([] { Field::SELF->openMenu(); }, [] { Director::SELF->panel->back(); }), MENU);
    }

    void measureGrowth() {
        constexpr int WARM_UP = 60;
        constexpr int SWITCHES = 500;
        // The allocator and the GPU's driver keep a little more or less from one moment to the next.
        constexpr double WOBBLE = 0.1;
        driver_.runFrame = [](Stage& stage) {
            stage.step();
            stage.present();
            BareWindow::finishDrawing();
        };
        scenes_.switchScreens(WARM_UP);
        const double before = heapMegabytes();
        scenes_.switchScreens(SWITCHES);
        report_.add({"growth over 500 of them", std::max(heapMegabytes() - before, 0.0), WOBBLE, "MB",
                     fmt::format("of the {:.0f} MB in use on the heap, the GPU's driver included", before)});
        driver_.runFrame = nullptr;
    }

    Report& report_;
    Driver driver_;
    bool shaderCache_;
    Scenes scenes_{driver_};
    std::optional<BareWindow> bare_;
};

} // namespace

void measureScenes(Report& report, const Options& options, bool shaderCache) {
    SceneBench(report, options, shaderCache).run();
}

} // namespace nl
