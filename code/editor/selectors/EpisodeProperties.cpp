/*
 * Lays out four party slots and two text labels for an episode that is shared with its other
 * holders. A plain tap on a slot opens a picker, whose choice goes to setMember; a tap with Shift
 * or Control held removes the member instead. Both keep the party a list without gaps, so a slot's
 * number is also its index in startingParty.
 */
#include "code/editor/selectors/EpisodeProperties.h"

#include "code/data/world/Episode.h"
#include "code/editor/Cast.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/InputLabel.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/utils/Key.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr Point BOX{200, 60};
constexpr Rect NAME{60, 6, 100, InputLabel::HEIGHT};
constexpr Rect NUMBER{60, 20, 100, InputLabel::HEIGHT};

constexpr int SLOTS = 4;
constexpr Point FIRST_SLOT{10, 36};
constexpr double SLOT_PITCH = 22;
constexpr double SLOT_SIZE = 20;
constexpr double SLOT_OPACITY = 0.1;
constexpr Point FIGURE_IN_SLOT{2, 10};

constexpr double PICKER_OPACITY = 0.5;
constexpr Point FIRST_FIGURE{10, 42};
constexpr Point FIGURE_PITCH{24, 32};
constexpr int FIGURES_PER_ROW = 12;

} // namespace

void EpisodeProperties::close() {
    EditorSelector::close();
    // An episode that is already loaded keeps its place, even when this box edits another one.
    if (!Editor::episode) {
        Editor::episode = episode_;
    }
    Editor::SELF->refresh();
}

void EpisodeProperties::build() {
    setupBox(BOX.x, BOX.y);
    for (int slot = 0; slot < SLOTS; ++slot) {
        addSlot(slot);
    }
    make<InputLabel>("Name", episode_->name, NAME);
    make<InputLabel>("Number", episode_->number, NUMBER);
}

void EpisodeProperties::addSlot(int slot) {
    const auto box = make<Tappable>(FIRST_SLOT + Point{SLOT_PITCH * slot, 0}, [this, slot] { tapSlot(slot); });
    box->make<RoundedBox>(0, 0, SLOT_SIZE, SLOT_SIZE, EditorPalette::SHADE, EditorPalette::SHADE, 0, SLOT_OPACITY);
    const auto& party = episode_->startingParty;
    // Slots past the party's end, and blank entries, show no figure but can still be tapped.
    if (slot < std::ssize(party) && !party[slot].empty()) {
        box->add(Cast::figure(CastRef::parse(party[slot])))->moveTo(FIGURE_IN_SLOT);
    }
}

void EpisodeProperties::tapSlot(int slot) {
    auto& party = episode_->startingParty;
    if (!Key::isDown(Key::SHIFT) && !Key::isDown(Key::CONTROL)) {
        openPicker(slot);
    } else if (slot < std::ssize(party)) {
        // Later members move up: removing slot 1 from A, B, C leaves C in slot 1.
        change([&] { party.erase(party.begin() + slot); });
    }
}

void EpisodeProperties::openPicker(int slot) {
    forEachEntry(&InputLabel::lock);
    // Undoes the box's own offset, so that the veil and the figures are placed from the corner of
    // whatever holds the box.
    const auto screen = make<Container>(-x, -y);
    screen->make<Quad>(0, 0, Screen::W, Screen::H, EditorPalette::SHADE, PICKER_OPACITY);
    int placed = 0;
    for (const CastRef& who : Cast::everyone()) {
        const Point at = FIRST_FIGURE + inRows(placed++, FIGURES_PER_ROW, FIGURE_PITCH);
        screen->make<Tappable>(at, changing([this, slot, who] { setMember(slot, who); }))->add(Cast::figure(who));
    }
}

// A pick past the end is appended, not kept at the tapped slot: with one member, a pick in slot 3
// lands in slot 1.
void EpisodeProperties::setMember(int slot, const CastRef& who) {
    auto& party = episode_->startingParty;
    (slot < std::ssize(party) ? party[slot] : party.emplace_back()) = fmt::format("{}:{}", who.id, who.variation);
    // A file with an empty party reads as a party of one blank.
    std::erase(party, "");
}

} // namespace nl
