/*
 * Draws one row of the save screen: a short note while the slot is being read, when it is empty or
 * when it can't be read, and otherwise the party's figures beside two lines of details. A read
 * drops the old contents, draws the waiting note and asks GameData for the slot; the answer is
 * stored and the row drawn again. Drawing goes by the stored contents alone, so these must be set
 * before a redraw. Position and layout both follow from a row height worked out from the screen's.
 */
#include "code/gui/screens/SaveSlot.h"

#include "code/field/NPC.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"

#include <fmt/chrono.h>

#include <ctime>

namespace nl {
namespace {

constexpr int SIDE_MARGIN = 16;
constexpr int TOP_MARGIN = 6;
constexpr int GAP = 2;
/// The screen's height that is not the slots' own: the margin, the gaps and the bottom band.
constexpr int OTHER_HEIGHT = 54;
constexpr int LINE_HEIGHT = 9;
constexpr int FIGURE_SPACING = 20;
constexpr int DETAILS_LEFT = 112;
constexpr int DATE_LEFT = 182;
constexpr int PLAYTIME_INSET = 30;
/// Lower than this, a slot's two lines stand without a gap.
constexpr int ROOMY_HEIGHT = 25;

/// As "Monday 3 March 2025", in local time and in English whatever the locale.
std::string dateText(std::int64_t milliseconds) {
    const std::tm day = fmt::localtime(static_cast<std::time_t>(milliseconds / 1000));
    // The day goes in as a plain number so that the 3rd reads "3"; %d would pad it to "03".
    return fmt::format("{0:%A} {1} {0:%B} {0:%Y}", day, day.tm_mday);
}

} // namespace

SaveSlot::SaveSlot(int number, bool ingame)
    : Container((Screen::W - WIDTH()) / 2, TOP_MARGIN + number * (HEIGHT() + GAP)), slot(number), ingame_(ingame) {}

int SaveSlot::WIDTH() {
    return toInt(Screen::W) - 2 * SIDE_MARGIN;
}

int SaveSlot::HEIGHT() {
    return toInt((Screen::H - OTHER_HEIGHT) / GameData::SAVE_SLOTS);
}

void SaveSlot::read() {
    // Emptied first, so that isChecking() holds and the redraw shows the waiting note instead of
    // the former save.
    contents_.reset();
    redraw();
    // The request holds the row only weakly: an answer that comes after the row has gone is
    // dropped.
    GameData::readSaveData(slot, [row = std::weak_ptr(shared<SaveSlot>())](const SlotContents& contents) {
        if (const auto shown = row.lock()) {
            shown->showData(contents);
        }
    });
}

void SaveSlot::showData(SlotContents contents) {
    contents_ = std::move(contents);
    redraw();
}

void SaveSlot::redraw() {
    removeChildren();
    if (isChecking()) {
        drawNote("Checking...");
    } else if (contents_->document) {
        drawSave(*contents_->document);
    } else {
        // Any state but Empty that brings no document is shown as unreadable.
        drawNote(is(SlotContents::State::Empty) ? "Empty slot" : "Couldn't read this slot");
    }
    flatten();
}

void SaveSlot::drawNote(std::string_view note) {
    const Rgb titleFill = isChecking() ? MenuPalette::BOX_BORDER_SOFT : MenuPalette::BOX_BORDER;
    const Rgb fill = ingame_ ? MenuPalette::BLACK : titleFill;
    make<RoundedBox>(0, 0, WIDTH(), HEIGHT(), fill, fill, 0, 0.3);
    make<Label>(note, 18, (HEIGHT() - LINE_HEIGHT) / 2, WIDTH(),
                ingame_ ? MenuPalette::BOX_LIGHTER : MenuPalette::BOX_DARK_BORDER);
}

void SaveSlot::drawSave(const SaveDocument& save) {
    // At the title no row is highlighted, whatever currentSlot holds.
    const bool current = ingame_ && GameData::currentSlot == slot;
    make<RoundedBox>(0, 0, WIDTH(), HEIGHT(), current ? MenuPalette::SEL_BASE : MenuPalette::BOX_BASE,
                     current ? MenuPalette::SEL_BORDER : MenuPalette::BOX_BORDER);
    drawParty(save);
    drawDetails(save, current ? MenuPalette::SEL_TEXT : MenuPalette::TEXT1);
}

void SaveSlot::drawParty(const SaveDocument& save) {
    // Figures step by 20 from 16, so a fifth stands at 96, still left of the details at 112.
    Point at{16, std::trunc((HEIGHT() - NPC::SPRITE_H) / 2.0) + 18};
    for (const std::string& id : save.party) {
        make<NPC>(id, save.partyStats.at(id).variation)->moveTo(at);
        at.x += FIGURE_SPACING;
    }
}

void SaveSlot::drawDetails(const SaveDocument& save, Rgb ink) {
    const int lineGap = HEIGHT() >= ROOMY_HEIGHT ? 2 : 0;
    // Centres both lines as one block. At a height of 25 the gap is 2 and the lines start at 2 and
    // 13; at 24 there is no gap and they start at 3 and 12.
    const int top = (HEIGHT() - 2 * LINE_HEIGHT - lineGap) / 2;
    const bool ended = save.cleared.isSet(SaveDocument::END_OF_EPISODE);
    make<Label>(fmt::format("Episode {}", save.episode), DETAILS_LEFT, top, WIDTH(), ink);
    make<Label>(dateText(save.date), DATE_LEFT, top, WIDTH(), ink);
    make<Label>(Misc::secondsToTime(save.playtime), WIDTH() - PLAYTIME_INSET, top, WIDTH(), ink);
    make<Label>(ended ? "** END OF EPISODE **" : save.areaName, DETAILS_LEFT, top + LINE_HEIGHT + lineGap, WIDTH(),
                ink);
}

} // namespace nl
