#pragma once

#include "code/data/SaveDocument.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"
#include "platform/backend/Backend.h"
#include "platform/runtime/Window.h"
#include "tests/support/WorldTest.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace nl {

/// Plays the screens around the field by taps, on a tiny world that serves for every episode. A save crystal stands
/// south of the start, and a step north ends the episode.
class ScreensTest : public WorldTest {
protected:
    using Json = nlohmann::json;

    ScreensTest() {
        world.party = "corvin:1 deugan:1";
        home.put(R"(<Prop id="crystal" type="0" X="10" Y="11"/> <Trigger id="last" conv="end" X="10" Y="9"/>)");
        world.conv("end", R"(<node mode="2" words="END_EPISODE"/>)");
    }

    /// Writes the files and starts the game at its title.
    void boot() {
        writeDocument("WORLD", world.worldXml());
        for (const int number : {-1, 1, 2, 3}) {
            writeDocument(fmt::format("Episode {}", number), world.episodeXml(number));
        }
        game();
    }

    void bootInto(int episode) {
        boot();
        game().episode(episode);
    }

    /// Runs until that screen is current and its fade has cleared.
    void reach(std::string_view screen) {
        const bool reached = game().waitFor([&] { return Driver::screenName() == screen && !Director::SELF->fader; });
        if (!reached) {
            throw DriveError(fmt::format("{} never came; the screen is {}", screen, Driver::screenName()));
        }
    }

    static Point slotPoint(int slot) { return {Screen::W / 2, 20 + slot * (Screen::H - 42) / 6}; }
    void tapSlot(int slot) { game().tap(slotPoint(slot)); }
    void holdSlot(int slot, int frames) {
        game().down(0, slotPoint(slot));
        game().wait(frames);
        game().up(0, slotPoint(slot));
        game().wait();
    }
    void tapBack() { game().tap({Screen::W - 16, Screen::H - 16}); }

    void openQuickMenu() {
        game().twoFingerTap({200, 150});
        game().wait(12);
    }
    void openSaveScreen() {
        openQuickMenu();
        game().tapText("Save");
    }
    void quit() {
        openQuickMenu();
        game().tapText("Quit");
        reach("TitleScreen");
    }
    void chooseEpisode(int number) {
        game().tapText("SELECT EPISODE");
        const Point row{100, 12 + 31.0 * number};
        game().tap(row);
        game().tap(row);
    }

    /// The web address last opened.
    static std::string visited() { return Director::SELF->stage().window().lastUrl(); }

    std::ptrdiff_t labelsOf(std::string_view text) { return std::ranges::count(game().texts(), text); }

    /// The document that saving now would write.
    Json document() { return Json::parse(game().state())["save"]; }

    static std::string entityId(int slot) {
        return fmt::format("{}-corvin-save-{}", Director::SELF->backend().currentPlayer().id, slot);
    }

    void plant(int slot, const Json& save) {
        Director::SELF->backend().save("Savegame", entityId(slot), Json{{"data", save}}.dump());
    }

    /// The document in a slot, straight from the backend; null when there is none.
    Json stored(int slot) {
        Json save;
        Director::SELF->backend().load("Savegame", entityId(slot), [&](const LoadResult& result) {
            save = result.status == LoadStatus::Found ? Json::parse(result.fields)["data"] : Json();
        });
        Director::SELF->backend().settle();
        Director::SELF->backend().dispatch();
        return save;
    }
};

} // namespace nl
