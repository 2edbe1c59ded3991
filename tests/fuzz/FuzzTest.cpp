/*
 * Gives fuzz tests their seed and screen size, a loop that plays rounds until one fails, and the
 * ways into and out of a game. Rounds share one running game, so records are cleared before each,
 * and a round can return to the title through a fade.
 */
#include "tests/fuzz/FuzzTest.h"

#include "code/data/SaveDocument.h"
#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "code/gui/story/Tip.h"
#include "code/gui/widgets/Director.h"
#include "platform/backend/Backend.h"
#include "platform/runtime/Numbers.h"
#include "tests/fuzz/Watchdog.h"

#include <fmt/core.h>

#include <cstdlib>

namespace nl {
namespace {

constexpr auto SCREENS = std::to_array<std::pair<int, int>>({{800, 480}, {1280, 720}, {1334, 750}, {1920, 1080}});
constexpr int SEEDS_A_RUN = 100;
constexpr double AT_ONCE = 1;

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text != nullptr ? parseInt(text) : fallback;
}

} // namespace

FuzzTest::FuzzTest() {
    // A base of 2 with parameter 7 gives seed 207, so runs with different bases do not overlap
    // while parameters stay below 100.
    seed = setting("NIGHTLOOM_FUZZ_SEED", 0) * SEEDS_A_RUN + GetParam();
    std::tie(options.width, options.height) = SCREENS[GetParam() % SCREENS.size()];
}

void FuzzTest::playRounds(int rounds, const std::function<void()>& round) {
    game();
    // A crash leaves the folder behind.
    fmt::print(stderr, "The files in play are in {}\n", scratch().string());
    const int wanted = rounds * setting("NIGHTLOOM_FUZZ_SCALE", 1);
    int played = 0;
    // Stopping at the first failure leaves the log, sounds and warnings of the failing round in
    // place.
    for (; played < wanted && !HasFailure(); ++played) {
        SCOPED_TRACE(fmt::format("round {}", played));
        // Made anew inside the loop, so each round has a watchdog of its own.
        const Watchdog watchdog;
        log.clear();
        sounds.clear();
        warnings.clear();
        EXPECT_NO_THROW(round());
    }
    fmt::print("Played {} rounds in {} frames\n", played, game().framesRun());
}

void FuzzTest::quitToTitle() {
    Director::SELF->fade(
        [] {
            Tip::dismiss();
            GameData::wipeSlate(true);
            Director::SELF->exitToTitle();
        },
        AT_ONCE);
    // The slate is wiped in the fade's action, so the caller may go on only once the fader is
    // gone.
    ASSERT_TRUE(game().waitFor([] { return !Director::SELF->fader; })) << "the fade never lifts";
}

bool FuzzTest::resume(const std::string& saveDocument) {
    Backend& backend = Director::SELF->backend();
    // The document is spliced in unquoted and must itself be valid JSON.
    backend.save("Savegame", backend.currentPlayer().id + "-corvin-save-0", R"({"data":)" + saveDocument + "}");
    bool loaded = false;
    // An empty slot or a failed load leaves the flag false. The answer arrives through the
    // callback, hence the frame run before the flag is read.
    GameData::readSaveData(0,
                           [&](const SlotContents& slot) { loaded = slot.document && GameData::load(*slot.document); });
    game().wait();
    GameData::currentSlot = 0;
    // The field is started only after a successful load.
    return loaded && Field::start();
}

int FuzzTest::episodeNumber() {
    // Numbers count from 1 and wrap: with three episodes, parameters 0 to 3 give 1, 2, 3, 1.
    return 1 + GetParam() % static_cast<int>(Episode::LIST.size());
}

} // namespace nl
