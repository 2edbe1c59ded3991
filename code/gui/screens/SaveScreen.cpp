/*
 * Shows the save slots and turns touches on them into saving, loading, starting an episode or
 * clearing. touchDown() takes hold of a slot and update() fades it while it is held; then either
 * touchUp() comes first and chooses it, or the full time passes and it is cleared. What choosing
 * does depends on ingame, on TitleScreen::selectingSlot and on the slot's state. Writes are
 * answered by callback, and writing_ bars taps and new holds until then.
 */
#include "code/gui/screens/SaveScreen.h"

#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "code/field/SaveFeedback.h"
#include "code/gui/screens/EpisodeTrans.h"
#include "code/gui/screens/SaveSlot.h"
#include "code/gui/screens/TitleScreen.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/input/Events.h"

#include <utility>

namespace nl {
namespace {

using enum SlotContents::State;

constexpr int FRAMES_TO_CLEAR = 120;
constexpr double BAND_OPACITY = 0.3;
/// The message may run under the back button's left edge.
constexpr double MESSAGE_MARGINS = 40;
constexpr auto UNREADABLE = "That slot could not be read! Try again later, or hold it to clear it.";

} // namespace

SaveScreen::SaveScreen(bool ingameMode, Action back) : ingame(ingameMode), back_(std::move(back)) {
    redraw();
}

void SaveScreen::redraw() {
    wipe();
    // Refilled in the order of the slot numbers, so that an index is also a slot number, as
    // loaded() takes it to be.
    slots_.clear();
    for (int slot = 0; slot < GameData::SAVE_SLOTS; ++slot) {
        slots_.emplace_back(make<SaveSlot>(slot, ingame))->read();
    }
    addBottomBand(ingame ? MenuPalette::BLACK : MenuPalette::BOX_BORDER, BAND_OPACITY);
    addBackButton(back_);
    // Kept, because refuse() puts its text in place of the instructions.
    message_ =
        addHint(instructions(), ingame ? MenuPalette::BOX_LIGHTER : MenuPalette::TEXT1, Screen::W - MESSAGE_MARGINS);
}

std::string SaveScreen::instructions() const {
    const std::string clearing = "Hold a slot to clear it.";
    if (ingame) {
        return clearing + " Crystals will save in the blue slot.";
    }
    // Nonzero is the number of the episode to start, which startEpisode() takes over; zero means
    // that no episode is waiting for a slot.
    return TitleScreen::selectingSlot != 0 ? "Select a save slot. " + clearing : clearing;
}

void SaveScreen::refuse(std::string_view why) {
    Audio::sfx("error");
    message_->change(why);
}

void SaveScreen::tap(const Touch& touch) {
    if (!writing_) {
        TapPanel::tap(touch);
    }
}

void SaveScreen::touchDown(const Touch& touch) {
    letGo();
    for (const auto& slot : slots_) {
        // A slot that is still being read might hold anything.
        if (!writing_ && !slot->isChecking() && slot->hits(touch.position)) {
            held_ = slot;
        }
    }
}

void SaveScreen::touchUp(const Touch& /*touch*/) {
    // Nothing is held any more if the slot has just been cleared, so lifting the finger afterwards
    // does not choose it.
    if (const auto released = letGo()) {
        choose(*released);
    }
}

void SaveScreen::update() {
    // An empty slot has nothing to clear, so it neither fades nor counts frames.
    if (!held_ || held_->is(Empty)) {
        return;
    }
    // Half gone at frame 60 and invisible at 120, when letGo() makes it opaque again and hands it
    // over.
    held_->setAlpha(1 - static_cast<double>(++framesHeld_) / FRAMES_TO_CLEAR);
    if (framesHeld_ == FRAMES_TO_CLEAR) {
        clear(letGo());
    }
}

std::shared_ptr<SaveSlot> SaveScreen::letGo() {
    if (held_) {
        held_->setAlpha(1);
    }
    framesHeld_ = 0;
    return std::exchange(held_, nullptr);
}

void SaveScreen::choose(const SaveSlot& chosen) {
    const bool starting = TitleScreen::selectingSlot != 0;
    // Comes first, so that neither a save nor a new episode goes into a slot whose contents are
    // unknown.
    if (chosen.is(Unreadable)) {
        refuse(UNREADABLE);
    } else if (ingame) {
        save(chosen.slot);
    } else if (starting && chosen.is(Filled)) {
        refuse("Select an empty slot! Hold one to clear it.");
    } else if (starting) {
        startEpisode(chosen.slot);
    } else if (chosen.is(Filled)) {
        // An empty slot with no episode to start falls through all the cases, and nothing happens.
        load(chosen.slot);
    }
}

void SaveScreen::startEpisode(int slot) {
    GameData::currentSlot = slot;
    Episode::currentNumber = TitleScreen::selectingSlot;
    Audio::sfx("spell_ecstasy");
    const auto begin = [] {
        // The number has been copied by now, and it must not make a later visit to this screen
        // start an episode.
        TitleScreen::selectingSlot = 0;
        Director::SELF->setPanel(std::make_shared<EpisodeTrans>(EpisodeTrans::Kind::TitleCard));
    };
    Director::SELF->fade(begin, FadeTrans::SPEED_SLOW);
}

void SaveScreen::save(int slot) {
    writing_ = true;
    GameData::save(slot, [screen = shared<SaveScreen>(), slot](bool onDisk) { screen->saved(slot, onDisk); });
}

void SaveScreen::saved(int slot, bool onDisk) {
    writing_ = false;
    if (!onDisk) {
        refuse(SaveFeedback::FAILURE);
        return;
    }
    // Changed after a successful write and not before, so a failure leaves the earlier slot
    // current.
    GameData::currentSlot = slot;
    redraw();
    Audio::sfx(SaveFeedback::SOUND);
    ColouredFlash::start(*Field::SELF, SaveFeedback::GLOW);
}

/// The slot is read again, since another device may have saved meanwhile; the fade waits at black for the answer.
void SaveScreen::load(int slot) {
    Audio::sfx("spell_ecstasy");
    Director::fadeWait = true;
    Director::SELF->fade(Field::start);
    GameData::readSaveData(
        slot, [screen = shared<SaveScreen>(), slot](const SlotContents& contents) { screen->loaded(slot, contents); });
}

void SaveScreen::loaded(int slot, const SlotContents& contents) {
    // Either the document is missing or GameData cannot load it; both leave the current slot as it
    // was.
    if (contents.document && GameData::load(*contents.document)) {
        GameData::currentSlot = slot;
        return;
    }
    // In place of the fade that would open the field, one that only clears again.
    Director::fadeWait = false;
    Director::SELF->fade({});
    slots_[slot]->showData(contents);
    refuse("That save could not be loaded!");
}

void SaveScreen::clear(const std::shared_ptr<SaveSlot>& held) {
    writing_ = true;
    // The callback holds the slot as well as the screen, since update() has already emptied held_
    // by now.
    GameData::emptySlot(held->slot, [screen = shared<SaveScreen>(), held](bool onDisk) {
        screen->writing_ = false;
        if (onDisk) {
            Audio::sfx("confirm");
            held->showData({Empty});
        } else {
            screen->refuse("That slot could not be cleared!");
        }
    });
}

} // namespace nl
