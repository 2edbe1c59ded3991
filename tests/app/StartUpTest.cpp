/*
 * Checks what the programs and the game do when input is missing, damaged or wrong, and that they
 * say so usefully. Some tests run a real program as a child process through complaintOf and look
 * for a phrase in its output. The others drive the fixture's game inside the test process and
 * inspect its mixer, its window and the warnings collected so far. Tests that provoke a missing
 * asset set mayMissAssets before they first touch the game.
 */
#include "code/gui/widgets/Director.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameTest.h"
#include "tests/support/Paths.h"
#include "tools/drive/Script.h"

#include <sstream>

namespace nl {
namespace {

using testing::HasSubstr;

class StartUp : public GameTest {
protected:
    /// What a program prints when it fails, as it must.
    std::string complaintOf(std::string_view program, std::vector<std::string> arguments) {
        // Set in the test's own environment, which the child inherits, so that it needs neither a
        // screen nor a sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        // The program and its home go in front, so a caller passes only the arguments that its
        // case is about.
        arguments.insert(arguments.begin(), {programPath(program), "--home", options.home});
        const auto output = scratch() / "output";
        remove(output);
        // Only a positive status passes, so a program that ends well fails the test even when its
        // output matches.
        EXPECT_GT(ChildProcess(arguments, output).wait(), 0);
        return readFile(output);
    }
};

TEST_F(StartUp, NamesTheFileThatCannotBeReadAndWhy) {
    EXPECT_THAT(complaintOf("nightloom", {"--data", scratch() / "nowhere"}),
                HasSubstr("nowhere/media/sound/music: No such file"));

    const auto folder = options.data / "episodes/xml";
    for (const auto& [file, bytes, complaint] : {
             std::tuple{"WORLD.xml", "<world>\n<areas></world>", "WORLD.xml: line 2"},
             {"sheet.xml", R"(<TextureAtlas imagePath="lost.png"/>)", "lost.png: No such file"},
             {"puppet.json", R"({"bones": [)", "puppet.json: "},
         }) {
        // One bad file is in place at a time and is removed after its run, so each complaint can
        // only stem from its own row.
        writeFile(folder / file, bytes);
        EXPECT_THAT(complaintOf("nightloom", {"--data", options.data}), HasSubstr(complaint));
        remove(folder / file);
    }
}

TEST_F(StartUp, ASoundThatCannotBePlayedIsSilentAndToldOnceAndTheGameGoesOn) {
    const std::string song = readFile(sourceDir() / "media/sound/music/theme.ogg");
    const std::string effect = readFile(sourceDir() / "media/sound/sfx/tap.ogg");
    // Half a file still begins like a real sound and breaks off later, which is a different
    // failure from a missing file.
    writeFile(options.data / "episodes/xml/cutsong.ogg", std::string_view(song).substr(0, song.size() / 2));
    writeFile(options.data / "episodes/xml/cuteffect.ogg", std::string_view(effect).substr(0, effect.size() / 2));
    mayMissAssets = true;
    game().wait();
    // The second round asks for the same broken sounds again, and the counts below must still be
    // one warning for each name.
    for (int twice = 0; twice < 2; ++twice) {
        Audio::music("cutsong", true);
        Audio::sfx("cuteffect");
        game().wait();
    }
    EXPECT_EQ(game().mixer().music().name, "");
    EXPECT_FALSE(heard("cuteffect"));
    for (const std::string_view name : {"cutsong", "cuteffect"}) {
        EXPECT_EQ(
            std::ranges::count_if(warnings, [&](const std::string& line) { return line.find(name) != line.npos; }), 1)
            << name;
    }

    Audio::music("theme");
    // Waits one longer than the fade, so that the new song has taken over before the mixer is
    // asked for its name.
    game().wait(Audio::FADE_DURATION + 1);
    EXPECT_EQ(game().mixer().music().name, "theme");
    Audio::sfx("tap");
    EXPECT_TRUE(heard("tap"));
}

TEST_F(StartUp, AnswersABadFlagWithTheUsage) {
    EXPECT_THAT(complaintOf("nightloom", {"--screen", "big"}), HasSubstr("Usage:"));
    EXPECT_THAT(complaintOf("nightloom-dev", {"--wings"}), HasSubstr("Usage:"));
}

TEST_F(StartUp, TheDriverNamesTheLineThatFails) {
    writeFile(scratch() / "script", "wait 2\n# A remark.\ntap-text No such words\n");
    EXPECT_THAT(complaintOf("nightloom-drive", {scratch() / "script"}), HasSubstr("line 3: tap-text"));
}

TEST_F(StartUp, TheTitleOpensTheMakersAddress) {
    game().until(Screen::makerAddress());
    game().tapText(Screen::makerAddress());
    EXPECT_THAT(game().window().lastUrl(), HasSubstr("://" + Screen::makerAddress()));
}

TEST_F(StartUp, AMissingPictureIsLoggedOnceDrawnAsAPlaceholderAndFailsAScript) {
    mayMissAssets = true;
    game();
    // Drops what start-up may have logged, since the match below demands exactly one warning for
    // two requests.
    warnings.clear();
    EXPECT_GT(Assets::guimg("unicorn")->width(), 0);
    Assets::guimg("unicorn");
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("unicorn")));
    std::istringstream script("wait 1");
    std::ostringstream printed;
    // The script's only command is harmless; it fails because of the picture that was missed
    // before it started.
    EXPECT_THROW(runScript(game(), script, printed), DriveError);
}

TEST_F(StartUp, AMissingSoundFailsNoLaterLineOfATestThatAllowsIt) {
    mayMissAssets = true;
    game();
    Audio::sfx("//_");
    EXPECT_TRUE(logged("no sound \"//_\""));
    // Unlike the missing picture above, a sound missed before the script must not make its
    // harmless lines fail.
    EXPECT_NO_THROW(play("wait 1\nwait 1"));
}

} // namespace
} // namespace nl
