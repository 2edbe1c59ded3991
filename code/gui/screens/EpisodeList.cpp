/*
 * Draws the list of episodes and, behind it, a faint picture of the selected one's room with a
 * character in front. The constructor stores its arguments and open() does the drawing: first the
 * preview, then the rows above it, then the hint. The preview is looked up in the world and
 * episode that Place holds at that moment, by a marker thing for the room and by the conversation
 * "cast" for the figure. A lookup that finds nothing is logged and leaves that part of the picture
 * out.
 */
#include "code/gui/screens/EpisodeList.h"

#include "code/battle/Model.h"
#include "code/conv/Conversation.h"
#include "code/conv/Speaker.h"
#include "code/data/Character.h"
#include "code/data/world/Place.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/gui/widgets/Screenshot.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace nl {
namespace {

// Rows are 29 high and start 31 apart, which leaves 2 between them: row 0 starts at 29, row 2 at
// 29 + 31 * 2 = 91.
constexpr Rect FIRST_ROW{6, 29, 230, 29};
constexpr double ROW_SPACING = 31;
constexpr double PREVIEW_OPACITY = 0.2;
constexpr Point FIGURE_INSET{60, 50};

/// The room in which the preview episode has put the row's marker.
std::shared_ptr<Room> roomOfRow(int row) {
    if (!Place::world) {
        return nullptr;
    }
    // Rows count from 0 and markers from 1, so row 0 looks for a thing named "episode1".
    const std::string marker = fmt::format("episode{}", row + 1);
    for (const auto& room : Place::world->allRooms()) {
        if (std::ranges::any_of(room->things, [&](const auto& thing) { return thing->id == marker; })) {
            return room;
        }
    }
    return nullptr;
}

/// The speaker string that the preview episode's "cast" gives for the row; empty when there is none.
std::string speakerOfRow(std::size_t row) {
    const auto cast = Place::episode ? Place::episode->findConvByName("cast") : nullptr;
    // Child number `row` of the root stands for the row, and the first node below it names the
    // speaker. Both levels are checked, so a short cast or a childless entry gives an empty
    // string.
    if (!cast || row >= cast->rootNode->nodes.size() || cast->rootNode->nodes[row]->nodes.empty()) {
        return "";
    }
    return cast->rootNode->nodes[row]->nodes.front()->speaker;
}

} // namespace

// The span refers to the caller's summaries, which must outlive this panel.
EpisodeList::EpisodeList(std::span<const Episode::Summary> episodes, int selected, std::function<void(int)> tapRow,
                         Action back)
    : episodes_(episodes), selected_(selected), tapRow_(std::move(tapRow)), back_(std::move(back)) {}

// Drawn only now, because the room's snapshot is taken from the stage.
void EpisodeList::open() {
    // Minus one has to be ruled out before the index is used.
    if (selected_ >= 0 && episodes_[selected_].exists()) {
        drawPreviewRoom();
        drawCastFigure();
    }
    make<Label>("EPISODES", 20, 10, Screen::W, MenuPalette::TEXT1, Label::FONT_TITLE);
    for (int row = 0; row < std::ssize(episodes_); ++row) {
        drawRow(row);
    }
    addBottomBand(0x000000, 0.1);
    addBackButton(back_);
    addHint(hint(), {MenuPalette::TEXT1, MenuPalette::SEL_VIVID});
}

/// A snapshot fades as one picture, where the room's own layers would show through each other.
void EpisodeList::drawPreviewRoom() {
    const auto room = roomOfRow(selected_);
    if (!room) {
        Log::warn("The preview episode marks no room for episode {}", selected_ + 1);
        return;
    }
    add(room->draw())
        ->moveTo((Screen::W - Screen::TILES_X * Screen::TILESIZE) / 2,
                 (Screen::H - Screen::TILES_Y * Screen::TILESIZE) / 2);
    // Made while the room is on the stage and before this panel has any rows, so they are not in
    // the picture. After that the room itself can go.
    const auto snapshot = std::make_shared<Screenshot>();
    room->clear();
    add(snapshot)->setAlpha(PREVIEW_OPACITY);
}

void EpisodeList::drawCastFigure() {
    const Speaker speaker = Speaker::parse(speakerOfRow(selected_));
    const Character* character = Character::find(speaker.id);
    const StatsPtr record = character ? character->toStats(speaker.variation) : nullptr;
    if (!record) {
        Log::warn("The preview episode's \"cast\" has nobody for episode {}", selected_ + 1);
        return;
    }
    make<Model>(record, Screen::W - FIGURE_INSET.x, Screen::H - FIGURE_INSET.y, false, speaker.pose, speaker.face);
}

void EpisodeList::drawRow(int row) {
    const Rect area{FIRST_ROW.x, FIRST_ROW.y + ROW_SPACING * row, FIRST_ROW.width, FIRST_ROW.height};
    const bool selected = row == selected_;
    const Rgb ink = selected ? MenuPalette::SEL_BORDER : MenuPalette::BOX_BORDER;
    const double textTop = area.y + 10;
    if (episodes_[row].exists()) {
        make<RoundedBox>(area, selected ? MenuPalette::SEL_BASE : MenuPalette::BOX_BASE, ink);
        make<Label>(toUpper(episodes_[row].title), 27, textTop, Screen::W, ink, Label::FONT_TITLE);
    } else {
        // An episode that does not exist gets a faint box, 1 smaller on each side and without a
        // title, but keeps its number and its tap area.
        make<RoundedBox>(area.x + 1, area.y + 1, area.width - 2, area.height - 2, MenuPalette::BOX_BORDER,
                         MenuPalette::BOX_BORDER, 0, 0.3);
    }
    make<Label>(std::to_string(row + 1), 12, textTop, Screen::W, ink, Label::FONT_TITLE);
    onTap(std::to_string(row), area, [this, row] { tapRow_(row); });
}

std::string EpisodeList::hint() const {
    if (selected_ < 0) {
        return "New episodes coming soon! You can check " + Screen::makerAddress() +
               " to see how they're coming along!";
    }
    const Episode::Summary& episode = episodes_[selected_];
    return std::string(episode.exists() ? episode.synopsis : "This episode has not been made yet!");
}

} // namespace nl
