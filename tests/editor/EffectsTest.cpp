/*
 * Tests the particle editor from the outside: its list of effects, its emitters and their
 * settings, its playback and its saving. The tests click fixed spots or captions, then inspect the
 * visible nodes or the saved XML. Much of the order in them comes from the effect list, which
 * covers other buttons while it is open and closes when an effect is chosen.
 */
#include "code/battle/BattleBackground.h"
#include "code/editor/EditorButton.h"
#include "code/editor/InputLabel.h"
#include "code/gui/widgets/Director.h"
#include "code/pfx/ParticleEffect.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Quad.h"
#include "tests/editor/EditorTest.h"

#include <fmt/core.h>

namespace nl {
namespace {

using namespace testing;

class Effects : public EditorTest {
protected:
    static constexpr Point EFFECT_BUTTON{40, 10};
    static constexpr Point EFFECT_NAME{150, 10};

    // Holds for the 1280x720 screen, with fourteen rows to a column. Effect 15 is the second row
    // of the second column, at 95, 45.
    static Point listedEffect(int n) { return {30.0 + 65 * (n / 14), 28.0 + 17 * (n % 14)}; }
    static Point listedEmitter(int n) { return {610, 33.0 + 14 * n}; }

    /// Opens the particle editor on a library of one effect, and chooses that.
    void openSparks() {
        openEditor();
        ParticleEffect::DATABASE = parseXml(R"(<pfx><sparks wait="5"><emitter name="a" sfx="" dur="2" life="9"/>
            <emitter name="b" sfx=""/></sparks></pfx>)");
        click("PFX Editor");
        click(EFFECT_BUTTON);
        click("sparks");
    }

    // Needs the list closed and valid names, or no dialog opens and the answer fails. The result
    // is parsed from the written file, so it shows what was saved and not what the editor holds.
    XmlElement save() {
        click("Save");
        answer(scratch() / "pfx.xml");
        return parseXml(readFile(scratch() / "pfx.xml"));
    }

    static int playing() {
        int count = 0;
        // Counts the effects by their node type among the visible nodes, so one that has finished
        // must have left the tree to drop out.
        Director::SELF->forEachVisible([&](Node& node) { count += dynamic_cast<ParticleEffect*>(&node) ? 1 : 0; });
        return count;
    }
};

TEST_F(Effects, GoingThroughTheShippedLibraryAndSavingChangesNothing) {
    openEditor();
    click("PFX Editor");
    const auto& effects = ParticleEffect::DATABASE.children;
    ASSERT_THAT(effects, Not(IsEmpty()));
    for (int effect = 0; effect < std::ssize(effects); ++effect) {
        // Choosing an effect closes the list, so it has to be opened again for each one.
        click(EFFECT_BUTTON);
        click(listedEffect(effect));
        for (int emitter = 0; emitter < std::ssize(effects[effect].children); ++emitter) {
            click(listedEmitter(emitter));
        }
    }
    save();
    // Compares the texts byte for byte, so a change in number format or attribute order fails too,
    // even where the parsed values would be equal.
    EXPECT_EQ(readFile(scratch() / "pfx.xml"), readFile(Director::assets->fileOf("pfx")));
}

TEST_F(Effects, TheBackdropIsDrawnAsTheEditorDrawsRoomsWithoutAMargin) {
    openEditor();
    click("PFX Editor");
    // Stays empty if no backdrop is found, and the comparison below then fails.
    std::optional<Rect> backdrop;
    Director::SELF->forEachVisible([&](Node& node) {
        if (dynamic_cast<BattleBackground*>(&node) != nullptr) {
            backdrop = node.contentBounds();
        }
    });
    const double tile = Screen::TILESIZE;
    EXPECT_EQ(backdrop, (Rect{0, 0, 37 * tile, 23 * tile}));
}

TEST_F(Effects, EveryFieldOfAnEmitterStaysOnTheShortestScreen) {
    // The size must be set before the game opens. It gives 400x240 logical pixels.
    options.width = 800;
    options.height = 480;
    openSparks();
    // The emitter rows are placed from the right edge: 610 on a screen 640 wide is W - 30 here.
    click(Point{Screen::W - 30, 33});
    int fields = 0;
    double lowest = 0;
    Director::SELF->forEachVisible([&](Node& node) {
        if (dynamic_cast<InputLabel*>(&node) != nullptr) {
            ++fields;
            const Rect box = node.screenBounds();
            lowest = std::max(lowest, box.y + box.height);
        }
    });
    // Shows that the settings are really open. With no field found, lowest would stay 0 and the
    // check below would pass for nothing.
    EXPECT_GT(fields, 27);
    EXPECT_LE(lowest, Screen::H) << "the last rows of settings would leave the screen";
}

/// A screen, and the pitch of the effect list's rows on it: 17 wherever fourteen rows fit beneath the top strip.
struct ListScreen {
    int width;
    int height;
    double rowPitch;
};

class EffectList : public Effects, public WithParamInterface<ListScreen> {
protected:
    /// The list's buttons, top to bottom and column by column: their captions and where they lie on the screen.
    static std::vector<std::pair<std::string, Rect>> listed() {
        std::vector<std::pair<std::string, Rect>> buttons;
        Director::SELF->forEachVisible([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            const auto* button = label != nullptr ? dynamic_cast<EditorButton*>(label->parent()) : nullptr;
            // Buttons above 22 belong to the top strip and not to the list.
            if (button != nullptr && button->screenBounds().y >= 22) {
                buttons.emplace_back(label->text(), button->screenBounds());
            }
        });
        return buttons;
    }

    /// The caption of the effect button.
    std::string chosen() {
        for (const auto& label : game().labels()) {
            // The button is known by its place, as its caption changes with the chosen effect.
            if (label->parent()->screenBounds().contains(EFFECT_BUTTON)) {
                return label->text();
            }
        }
        return "";
    }
};

// 800x480 and 1334x750 are 400x240 and 444x250 logical pixels, too short for fourteen rows of 17.
INSTANTIATE_TEST_SUITE_P(Screens, EffectList,
                         Values(ListScreen{800, 480, 15}, ListScreen{1334, 750, 16}, ListScreen{1920, 1080, 17},
                                ListScreen{1280, 720, 17}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_P(EffectList, EveryShippedEffectLiesOnTheScreenAndATapChoosesIt) {
    options.width = GetParam().width;
    options.height = GetParam().height;
    openEditor();
    click("PFX Editor");
    click(EFFECT_BUTTON);
    std::vector<std::string> expected;
    for (const XmlElement& effect : ParticleEffect::DATABASE.children) {
        expected.push_back(effect.name);
    }
    expected.emplace_back("(add new)");
    const auto buttons = listed();
    std::vector<std::string> captions;
    for (const auto& [caption, box] : buttons) {
        captions.push_back(caption);
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= Screen::W && box.y + box.height <= Screen::H)
            << caption << " leaves the screen";
    }
    ASSERT_EQ(captions, expected);
    // The check of entry 14, the first of the second column, needs at least fifteen buttons.
    ASSERT_GT(buttons.size(), 14);
    EXPECT_EQ(buttons[1].second.y - buttons[0].second.y, GetParam().rowPitch);
    EXPECT_EQ(buttons[14].second.y, buttons[0].second.y) << "fourteen to a column";

    // Stops before the last button, "(add new)", which is no effect to choose. The boxes measured
    // above serve for each round, as the list opens in the same place again.
    for (int n = 0; n + 1 < std::ssize(buttons); ++n) {
        const auto& [name, box] = buttons[n];
        click(Point{box.x + box.width / 2, box.y + box.height / 2});
        EXPECT_EQ(chosen(), name);
        EXPECT_FALSE(game().shows("(add new)"));
        click(EFFECT_BUTTON);
    }
}

TEST_F(Effects, EmittersAreEditedCopiedMovedAndRemoved) {
    openSparks();
    click(listedEmitter(0));
    // The same 12.7 goes into two fields: range takes whole numbers and keeps 12, while accel
    // keeps 12.7. The 3.5 fills the second half of spread, whose first half is saved as 0.
    fill({465, 79}, "12.7");
    fill({465, 205}, "12.7");
    fill({477, 107}, "3.5");
    play("tap 420 48\ntap 438 108");
    // With Shift a click copies the emitter, edits included, and the copy is then the one renamed
    // to c.
    clickWith(KeyCode::SHIFT, listedEmitter(0));
    fill({465, 48}, "c");
    click(BACKGROUND);
    // The copy has to end up last. The order is then a, b, c, and the Control click on emitter 1
    // removes b, which leaves a and c.
    play("key DOWN\nkey DOWN");
    clickWith(KeyCode::CONTROL, listedEmitter(1));
    click(EFFECT_BUTTON);
    // Shift copies the effect in the list just as it copies an emitter, so the saved library holds
    // two equal effects.
    clickWith(KeyCode::SHIFT, listedEffect(0));
    click(listedEffect(0)); // The list covers "Save", and only a choice closes it.

    const XmlElement library = save();
    ASSERT_THAT(library.children, SizeIs(2));
    EXPECT_EQ(library.children[0], library.children[1]);
    const auto& emitters = library.children[0].children;
    ASSERT_THAT(emitters, SizeIs(2));
    EXPECT_EQ(emitters[0].attribute("name"), "a");
    EXPECT_THAT(emitters[1].attributes, IsSupersetOf({Pair("name", "c"), Pair("range", "12"), Pair("accel", "12.7"),
                                                      Pair("spread", "0 3.5"), Pair("f", "9")}));
    // The edits reach the file, but the library in memory keeps its single effect.
    EXPECT_THAT(ParticleEffect::DATABASE.children, SizeIs(1));
}

TEST_F(Effects, TheListsVeilCoversTheTopStripAndItsButtons) {
    openSparks();
    click(EFFECT_BUTTON);
    // Drawn bottom first: the strip, "Save" and the effect button, then the veil, then the list.
    std::vector<std::string> order;
    Director::SELF->forEachVisible([&](Node& node) {
        if (const auto* label = dynamic_cast<Label*>(&node)) {
            order.push_back(label->text());
        } else if (const auto* quad = dynamic_cast<Quad*>(&node); quad && quad->screenBounds().height == Screen::H) {
            // The veil has no caption, so it is recognised as a quad of the full screen height.
            order.push_back("veil");
        }
    });
    EXPECT_THAT(order, IsSupersetOf({"Save", "sparks", "veil", "(add new)"}));
    // A text that is not found would get the position past the end, so the check above first makes
    // sure that the four are present.
    const auto place = [&order](std::string_view text) { return std::ranges::find(order, text) - order.begin(); };
    EXPECT_LT(place("Save"), place("veil"));
    EXPECT_LT(place("sparks"), place("veil"));
    EXPECT_LT(place("veil"), place("(add new)"));

    click("Save");
    EXPECT_FALSE(game().dialogs().isOpen()) << "under the veil";
    click(EFFECT_BUTTON);
    EXPECT_TRUE(game().shows("(add new)")) << "only a choice closes the list";
    click(listedEffect(0));
    EXPECT_FALSE(game().shows("(add new)"));
    save();
}

TEST_F(Effects, EachPlayIsACopyThatGoesWhenItIsOver) {
    openSparks();
    // Space and a press on the stage each start a play of their own, so two copies run side by
    // side until both have ended.
    game().key(KeyCode::SPACE);
    game().down(0, {84, 170});
    game().up(0, {84, 170});
    EXPECT_EQ(playing(), 2);
    game().wait(30);
    EXPECT_EQ(playing(), 0);
}

TEST_F(Effects, ANameThatCannotBeAnElementsRefusesTheSave) {
    openSparks();
    for (const std::string name : {"two words", "", "a<b"}) {
        fill(EFFECT_NAME, name);
        click("Save");
        EXPECT_FALSE(game().dialogs().isOpen());
        // The message puts the refused name in quotes, so the empty name shows as a bare pair of
        // them.
        EXPECT_TRUE(game().shows('"' + name + '"'));
    }
    fill(EFFECT_NAME, "embers");
    EXPECT_NE(save().child("embers"), nullptr);
}

} // namespace

} // namespace nl
