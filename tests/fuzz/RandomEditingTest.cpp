/*
 * Lets random input loose on the editor, and checks after each round that the open episode and
 * world can still be written as XML that parses. A round returns to the title, restores the
 * episode files, enters the editor, opens some place and then hands over to the monkey. The
 * fixture and the monkey work on the same folder, so what one round saves there is overwritten
 * before the next begins.
 */
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/World.h"
#include "code/editor/Editor.h"
#include "code/gui/widgets/Director.h"
#include "platform/xml/Xml.h"
#include "tests/fuzz/FuzzTest.h"
#include "tests/fuzz/Monkey.h"
#include "tests/support/Chance.h"
#include "tests/support/Paths.h"

#include <fmt/core.h>

namespace nl {
namespace {

using Path = std::filesystem::path;

constexpr int ROUNDS = 3;
constexpr int FRAMES = 1500;

/// A monkey that holds modifier keys while it clicks, and answers file dialogs with the files of one folder.
class EditorMonkey : public Monkey {
public:
    EditorMonkey(Driver& driver, Path folder) : Monkey(driver), folder_(std::move(folder)) {}

private:
    void act() override {
        if (driver().dialogs().isOpen() && oneIn(3)) {
            driver().dialogs().answer(oneIn(4) ? Path() : folder_ / fileName());
            driver().wait();
        } else if (oneIn(5)) {
            // CONTROL stands twice among the four, so an even pick holds it half the time.
            const int key = anyOf(std::array{KeyCode::SHIFT, KeyCode::CONTROL, KeyCode::CONTROL, KeyCode::DELETE});
            driver().press(key);
            oneIn(2) ? tap(target()) : Monkey::act();
            // Let go in the same act, so that no modifier stays down for the acts that follow.
            driver().release(key);
        } else if (oneIn(6)) {
            drag();
        } else {
            Monkey::act();
        }
    }

    std::string fileName() const {
        // Needs at least one request, which holds because `act` asks for a name only while a
        // dialog is open.
        const std::string& proposed = driver().dialogs().requests.back().name;
        if (!proposed.empty()) {
            // One answer in five points into a folder that does not exist, to try the path where
            // the file cannot be written or read.
            return oneIn(5) ? "no such folder/" + proposed : proposed;
        }
        return oneIn(5) ? "no such file" : anyOf(std::array{"WORLD.xml", "Episode 0.xml", "Episode 1.xml"});
    }

    Path folder_;
};

class RandomEditing : public FuzzTest {
protected:
    RandomEditing() {
        editor = true;
        // Whoever types in the name of a sound or an effect may well get it wrong.
        mayMissAssets = true;
        restoreFiles();
    }

    Path folder() const { return options.data / "episodes/xml"; }

    void restoreFiles() const {
        using enum std::filesystem::copy_options;
        // Without `overwrite_existing` the copy would throw at the first file left by an earlier
        // round.
        copy(sourceDir() / "episodes/xml", folder(), recursive | overwrite_existing);
    }

    /// Left to itself, the monkey would seldom get as far as a room.
    void openSomewhere() {
        if (oneIn(5)) {
            play(oneIn(2) ? "tap-text PFX Editor" : "tap-text New");
            return;
        }
        Editor::SELF->load();
        play(fmt::format("dialog {}/Episode {}.xml", folder().string(), episodeNumber()));
        // The area comes first, since the room is picked from its rooms.
        Editor::area = anyOf(Editor::world->areas);
        Editor::SELF->setRoom(anyOf(Editor::area->rooms));
        if (oneIn(2)) {
            game().tapText(anyOf(std::array{"Convs", "Encounters", "Objects", "Episode"}));
        }
    }
};

TEST_P(RandomEditing, LeavesWorkThatCanBeSaved) {
    EditorMonkey monkey(game(), folder());
    playRounds(ROUNDS, [&] {
        quitToTitle();
        restoreFiles();
        play("until EDITOR\ntap-text EDITOR\nuntil-screen Editor");
        // The last round may have left a dialog open.
        if (game().dialogs().isOpen()) {
            play("dialog cancel");
        }
        openSomewhere();
        monkey.play(FRAMES);

        // The monkey may have ended where no episode is open, and then there is nothing to save.
        if (Editor::episode) {
            game().tap({1, 1});
            EXPECT_NO_THROW(parseXml(writeXml(Editor::episode->toXML())));
            EXPECT_NO_THROW(parseXml(writeXml(Editor::world->toXML())));
            play("key ESCAPE\ntap-text Save");
            EXPECT_TRUE(game().dialogs().isOpen()) << "the editor no longer answers";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomEditing, testing::Range(0, 2));

} // namespace
} // namespace nl
