/*
 * Surrounds each test with fresh statics, a scratch data folder and a log listener, and starts the
 * game only when game() is first called. That first call reads options, seed and editor, so a test
 * sets them, and writes its documents, before it. play runs its script on that same game, so state
 * carries over from one script to the next.
 */
#include "tests/support/GameTest.h"

#include "code/gui/widgets/Director.h"
#include "code/utils/Audio.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/Log.h"
#include "tests/support/FreshStart.h"
#include "tests/support/Paths.h"
#include "tools/drive/Script.h"

#include <sstream>

namespace nl {

GameTest::GameTest() {
    freshStart();
    options = {.width = 1920, .height = 1080, .data = scratch() / "data", .home = scratch() / "home"};
    create_directories(options.data / "episodes/xml");
    create_directory_symlink(sourceDir() / "media", options.data / "media");

    Log::listen([this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level >= Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
}

GameTest::~GameTest() {
    if (driver_ && !mayMissAssets) {
        EXPECT_THAT(Director::assets->missing(), testing::IsEmpty());
    }
    // What the statics hold goes while its game is still there, and so does the music, with any change of track.
    if (driver_) {
        Audio::music(Audio::SILENCE, true);
    }
    freshStart();
    driver_.reset();
    // The listener holds this, so it must go before the test does. It is removed last so that
    // lines logged while the game shuts down are still taken.
    Log::listen({});
}

void GameTest::writeDocument(std::string_view name, std::string_view xml) const {
    writeFile(scratch() / "data/episodes/xml" / (std::string(name) + ".xml"), xml);
}

void GameTest::useShippedStory() {
    options.data = sourceDir();
}

Driver& GameTest::game() {
    if (!driver_) {
        driver_.emplace(options, seed, editor);
        driver_->mixer().onEffect = [this](const std::string& effect) { sounds.push_back(effect); };
    }
    return *driver_;
}

std::string GameTest::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::ostringstream printed;
    // Copied before each script, so a test may change mayMissAssets between scripts.
    game().assetsMustExist = !mayMissAssets;
    runScript(game(), lines, printed);
    return printed.str();
}

bool GameTest::logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool GameTest::heard(std::string_view effect) const {
    return std::ranges::find(sounds, effect) != sounds.end();
}

} // namespace nl
