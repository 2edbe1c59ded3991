#pragma once

#include "platform/runtime/Files.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include <optional>

namespace nl {

/// A test that runs the real game, on the real media and on episode files of its own.
///
/// The game's state is static: each such test begins and ends with `freshStart`, so that tests may share a process.
class GameTest : public testing::Test {
protected:
    /// 1920x1080, which is 480x270 logical pixels, with a data folder and a home of the test's own.
    Options options;
    std::uint64_t seed = 1;
    bool editor = false;
    /// Unless this is set, the test fails, and so does each line it plays, once the game has asked for an asset that is
    /// not there.
    bool mayMissAssets = false;

    /// The sound effects played, and the lines logged at any level, oldest first.
    std::vector<std::string> sounds;
    std::vector<std::string> log;
    /// The lines logged as warnings or errors.
    std::vector<std::string> warnings;

    GameTest();
    ~GameTest() override;

    /// Puts a document such as "WORLD" or "Episode 1" into the data folder. Call it before the game starts.
    void writeDocument(std::string_view name, std::string_view xml) const;
    /// The shipped world and episodes in place of the test's own.
    void useShippedStory();

    /// The game, which starts at the first call.
    Driver& game();
    /// Runs lines of the driver's script language and answers what they printed.
    std::string play(std::string_view script);

    bool logged(std::string_view text) const;
    bool heard(std::string_view effect) const;
    const std::filesystem::path& scratch() const { return scratch_.path(); }

private:
    TemporaryFolder scratch_;
    std::optional<Driver> driver_;
};

} // namespace nl
