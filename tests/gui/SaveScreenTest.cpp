/*
 * Plays the six save slots from each way in: a new episode, loading, the quick menu, the crystal
 * and the end of an episode. A slot is read from the backend, which answers in a later frame, so
 * it can be unanswered, empty, filled or unreadable, and taps must respect that. The tests plant
 * or remove entries behind the screen's back and use Director's fader as the sign that a choice
 * was accepted.
 */
#include "code/field/Field.h"
#include "code/text/Label.h"
#include "tests/gui/ScreensTest.h"
#include "tests/support/FullDisk.h"

namespace nl {
namespace {

constexpr auto NOT_SAVED = "Your game could not be saved!";

using SaveSlots = ScreensTest;

TEST_F(SaveSlots, ANewEpisodeNeedsAnEmptySlotAndHoldingMakesOne) {
    bootInto(2);
    plant(1, document());
    // A bare string is no save document, so this slot is unreadable, yet it still counts as taken.
    plant(2, "damaged");
    quit();
    chooseEpisode(3);
    EXPECT_TRUE(game().shows("Select a save slot. Hold a slot to clear it."));
    EXPECT_EQ(game().findLabel("Select a save slot.")->fieldWidth(), Screen::W - 40);
    EXPECT_EQ(labelsOf("Couldn't read this slot"), 1);

    // One frame short of the 120 that clear a slot, so the release counts as a tap on a filled
    // slot and only changes the prompt.
    holdSlot(1, 119);
    EXPECT_TRUE(game().shows("Select an empty slot! Hold one to clear it."));
    EXPECT_EQ(game().findLabel("Select an empty slot!")->fieldWidth(), Screen::W - 40);
    tapSlot(2);
    EXPECT_FALSE(Director::SELF->fader);
    EXPECT_EQ(labelsOf("Empty slot"), 4);

    holdSlot(1, 120);
    holdSlot(2, 200);
    EXPECT_TRUE(heard("confirm"));
    EXPECT_FALSE(Director::SELF->fader) << "the release after a clearing chooses nothing";
    EXPECT_EQ(labelsOf("Empty slot"), 6);
    EXPECT_TRUE(stored(1).is_null() && stored(2).is_null());

    tapSlot(2);
    reach("Field");
    EXPECT_EQ(GameData::currentSlot, 2);
    EXPECT_EQ(document()["episode"], 3);
}

TEST_F(SaveSlots, ASlotThatHasNotAnsweredCannotBeChosenAndMayAnswerLate) {
    boot();
    game().tapText("SELECT EPISODE");
    game().tap({100, 40});
    // With no frame in between, no answer can arrive.
    for (const Point at : {Point{100, 40}, slotPoint(0)}) {
        // The first press lands on the episode row already selected and opens the slots; the
        // second lands on slot 0 while it is still being checked.
        game().down(0, at);
        game().up(0, at);
    }
    EXPECT_EQ(labelsOf("Checking..."), 6);
    EXPECT_FALSE(Director::SELF->fader);

    game().key(KeyCode::BACK);
    // Frames run again here, so the answers come in after their screen has closed and must not
    // bring its labels back.
    game().wait(2);
    EXPECT_TRUE(game().shows("EPISODES"));
    EXPECT_EQ(labelsOf("Empty slot"), 0);
}

TEST_F(SaveSlots, ALoadThatFailsLiftsTheFadeAndStaysOnTheSlots) {
    bootInto(2);
    plant(0, document());
    quit();
    game().tapText("LOAD GAME");
    tapSlot(1);
    EXPECT_FALSE(Director::SELF->fader) << "an empty slot has nothing to load";

    // Removed after the screen has listed it, so the slot still looks filled and the load starts,
    // only to find nothing.
    Director::SELF->backend().remove("Savegame", entityId(0));
    tapSlot(0);
    reach("TitleScreen");
    EXPECT_TRUE(heard("error"));
    EXPECT_TRUE(game().shows("That save could not be loaded!"));
    EXPECT_EQ(labelsOf("Empty slot"), 6);
}

TEST_F(SaveSlots, ACrystalSavesIntoTheSlotLastSavedIn) {
    bootInto(2);
    openSaveScreen();
    EXPECT_EQ(game().findLabel("Crystals will save in the blue slot.")->fieldWidth(), Screen::W - 40);
    tapSlot(3);
    EXPECT_TRUE(heard("spell_cure"));
    tapBack();
    game().tap({200, 150});
    game().wait(12);

    // Changed after the first save, so that 12 in slot 3 can only come from the crystal's own
    // save.
    GameData::money = 12;
    game().tap({200, 150});
    game().until("and your game is saved!");
    EXPECT_EQ(stored(3)["money"], 12);
    EXPECT_TRUE(stored(0).is_null());
    // Saving at the crystal must release any hold it put on the field.
    EXPECT_EQ(Field::frozen, 0);
}

TEST_F(SaveSlots, NobodyAnnouncesASaveThatDidNotReachTheDisk) {
    bootInto(2);
    // Held in an optional so that the disk can be freed in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    const auto expectFailure = [this] {
        game().until(NOT_SAVED);
        EXPECT_TRUE(heard("error"));
        EXPECT_FALSE(heard("spell_cure"));
        // Three attempts fail in turn, and each must sound its own error.
        sounds.clear();
    };

    game().key(KeyCode::X);
    expectFailure();
    game().wait(60);
    game().tap({200, 150});
    ASSERT_TRUE(game().waitFor([] { return Field::SELF->partyIsFree(); }));

    openSaveScreen();
    tapSlot(2);
    expectFailure();
    // The failed save must not make slot 2 the one that crystals use.
    EXPECT_EQ(GameData::currentSlot, 0);
    tapBack();
    game().tap({200, 150});
    game().wait(12);

    // A step north meets the trigger that ends the episode.
    game().key(KeyCode::UP);
    reach("EpisodeTrans");
    game().tapText("Save progress");
    expectFailure();
    EXPECT_FALSE(Director::SELF->fader);

    full.reset();
    // The failure left the screen in place, so the same button can try again, and this time the
    // next episode follows.
    game().tapText("Save progress");
    EXPECT_FALSE(game().shows(NOT_SAVED));
    game().until("EPISODE 3");
}

} // namespace
} // namespace nl
