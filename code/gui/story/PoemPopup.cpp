/*
 * Shows a poem with slots for its missing fragments and lets the player fill them from a list of
 * collected ones. Tapping a slot opens the list, tapping a fragment places it, and each such
 * change rebuilds the whole pop-up from slots_, tags_, sel_, inside_ and done_. Once the slots
 * equal the solution, the poem is recorded as solved and its fragments are spent. From then on any
 * tap closes the pop-up and may start a battle.
 */
#include "code/gui/story/PoemPopup.h"

#include "code/battle/Model.h"
#include "code/data/Bestiary.h"
#include "code/data/GameData.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Glow.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/gui/widgets/SwipeArea.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace nl {
namespace {

constexpr Rgb STONE = 0x999999;
constexpr Rgb STONE_BORDER = 0x444444;
constexpr Rgb EMPTY_SLOT = 0x888888;
constexpr double VEIL_OPACITY = 0.7;

constexpr double FIGURE_WIDTH = 64;
constexpr double PANEL_WIDTH = FIGURE_WIDTH + Poem::TAG_WIDTH + 16;
constexpr double PANEL_TOP = 16;
constexpr double PANEL_HEIGHT = 88;
constexpr double FIGURE_FEET = 80;
constexpr double SLOTS_TOP = 26;
// Lower than the tag drawn there, and also less than TAG_STEP, so the slots' tap areas never
// overlap.
constexpr double SLOT_TAP_HEIGHT = 16;
constexpr double TAG_HEIGHT = 20;
constexpr double TAG_STEP = 24;
constexpr double LIST_PADDING = 6;
constexpr double LIST_WIDTH = 202;

constexpr std::string_view SLOT_REGION = "slot_";
constexpr std::string_view TAG_REGION = "tag_";

std::string regionName(std::string_view prefix, std::size_t index) {
    return std::string(prefix) + std::to_string(index);
}

std::size_t indexIn(std::string_view region) {
    // Cuts after the first underscore, so a prefix must contain just the one at its end: "slot_2"
    // gives 2.
    return static_cast<std::size_t>(parseInt(region.substr(region.find('_') + 1)));
}

Rect grown(const Rect& area, double by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

} // namespace

PoemPopup::PoemPopup(std::string species, std::shared_ptr<FieldObject> flower)
    : mon_(std::move(species)), flower_(std::move(flower)), done_(GameData::hasCleared("POEMFLOWER_" + mon_)) {
    if (!Poem::POEMS.contains(mon_)) {
        Log::warn("The bud \"{}\" has no poem", mon_);
    }
    if (done_) {
        slots_ = solution();
    }
    for (const FlagValue& fragment : GameData::cleared.get("poems").list()) {
        // These are the pop-up's own copies. Placing one leaves the saved list alone until
        // solve(), so closing an unfinished poem loses no fragments.
        tags_.push_back(fragment.text());
    }
    redraw();
}

void PoemPopup::tap(const Touch& touch) {
    if (done_) {
        Field::SELF->removePopup();
        callParagon();
        return;
    }
    // The touch was a scroll of the list, not a choice from it.
    if (list_ && list_->moved) {
        return;
    }
    // The open list is asked first, then the panel. Both have a DUMMY region, which matches
    // neither prefix, so a tap on their bare parts does nothing, while one outside both closes the
    // pop-up.
    std::optional<std::string> region = list_ ? list_->touchedRegion(touch) : std::nullopt;
    if (!region) {
        region = tapmap_.touchedRegion(touch.position);
    }
    if (!region) {
        Field::SELF->removePopup();
    } else if (region->starts_with(SLOT_REGION)) {
        chooseSlot(indexIn(*region));
    } else if (region->starts_with(TAG_REGION)) {
        place(indexIn(*region));
    }
}

void PoemPopup::touchDown(const Touch& touch) {
    if (list_) {
        list_->touchDown(touch);
    }
}

void PoemPopup::touchUp(const Touch& touch) {
    if (list_) {
        list_->touchUp(touch);
    }
}

void PoemPopup::touchMoved(const Touch& touch, Point by) {
    if (list_) {
        list_->touchMoved(touch, by);
    }
}

void PoemPopup::update() {
    if (halo_) {
        halo_->setAlpha(Glow::glow());
    }
    if (list_) {
        list_->update();
    }
}

PoemPopup::Slots PoemPopup::solution() const {
    return {Poem::fragment(mon_, 0), Poem::fragment(mon_, 1), Poem::fragment(mon_, 2)};
}

void PoemPopup::redraw() {
    removeChildren();
    tapmap_.clear();
    // update() and the touch handlers go by these pointers, so they must not outlive the children
    // just removed.
    halo_.reset();
    list_.reset();

    const Rect panel{std::trunc((Screen::W - PANEL_WIDTH) / 2), PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT};
    if (done_) {
        // Drawn before the panel, which then hides all of it but a rim 2 wide.
        drawHalo(panel, 2);
    }
    drawPanel(panel);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        drawSlot(slot, panel);
    }
    if (inside_) {
        drawList(panel.bottom());
    }
}

void PoemPopup::drawPanel(const Rect& panel) {
    make<RoundedBox>(panel, STONE, STONE_BORDER);
    // Without a creature the panel simply stays bare.
    if (const StatsPtr creature = Bestiary::totem(mon_)) {
        const auto shadow = make<Container>(panel.x + FIGURE_WIDTH / 2, FIGURE_FEET);
        shadow->setScale(0.5);
        shadow->make<Model>(creature, 0, 0, false, "idle", 0, true)->freeze();
    }
    // Drawn over the figure, so that it shows only faintly through the stone. One pixel smaller on
    // each side, it leaves the border uncovered.
    make<RoundedBox>(grown(panel, -1), STONE, STONE)->setAlpha(VEIL_OPACITY);
    tapmap_.addRegion(TapMap::DUMMY, panel);
}

void PoemPopup::drawSlot(std::size_t slot, const Rect& panel) {
    // Slots start at 26, 50 and 74; the third ends at 94, within the panel's bottom edge at 104.
    const Rect area{panel.x + FIGURE_WIDTH, SLOTS_TOP + TAG_STEP * static_cast<double>(slot), Poem::TAG_WIDTH,
                    TAG_HEIGHT};
    make<RoundedBox>(area, EMPTY_SLOT, EMPTY_SLOT);
    // The glow covers the empty slot's box but lies beneath its tag, which is added afterwards.
    if (inside_ && slot == sel_) {
        drawHalo(area, 1);
    }
    if (!slots_[slot].empty()) {
        add(Poem::tag(slots_[slot], area.x, area.y));
    }
    tapmap_.addRegion(regionName(SLOT_REGION, slot), area.x, area.y, area.width, SLOT_TAP_HEIGHT);
}

void PoemPopup::drawList(double top) {
    const Rect window{std::trunc((Screen::W - Poem::TAG_WIDTH) / 2), top, LIST_WIDTH, Screen::H - top};
    list_ = make<SwipeArea>(window);
    double next = LIST_PADDING;
    // Tags start at 6, 30, 54 and so on. After the loop, next is the height they take up: 78 for
    // three.
    for (std::size_t i = 0; i < tags_.size(); ++i, next += TAG_STEP) {
        list_->content().add(Poem::tag(tags_[i], 0, next));
        list_->tapmap.addRegion(regionName(TAG_REGION, i), 0, next, Poem::TAG_WIDTH, TAG_HEIGHT);
    }
    // At least as tall as the window, so that the space below a short list counts as part of it.
    list_->tapmap.addRegion(TapMap::DUMMY, 0, 0, window.width, std::max(next, window.height));
    // The scroll position is shared by the class, so a new list would otherwise start where the
    // last one was left.
    SwipeArea::contY = 0;
    list_->setupScrollbar(Poem::TAG_WIDTH + LIST_PADDING, STONE);
}

void PoemPopup::drawHalo(const Rect& around, int thickness) {
    // One pointer is enough, as place() clears inside_ before solve() can set done_: the panel's
    // halo and a slot's are not drawn together.
    halo_ = add(std::make_shared<RoundedBox>(grown(around, thickness), WHITE, WHITE));
    halo_->setAlpha(Glow::glow());
}

void PoemPopup::chooseSlot(std::size_t slot) {
    // With nothing left to place the list stays shut, even for a filled slot.
    if (tags_.empty()) {
        Audio::sfx("error");
        return;
    }
    sel_ = slot;
    inside_ = true;
    Audio::sfx("tap");
    redraw();
}

void PoemPopup::place(std::size_t tag) {
    // Swaps the tag with what the slot held. With "b" in the slot and the tags "a" and "c",
    // placing tag 0 puts "a" in the slot and leaves "c" and "b". The erase must come before the
    // push, and after the copy has been taken.
    const std::string former = std::exchange(slots_[sel_], tags_[tag]);
    tags_.erase(tags_.begin() + static_cast<std::ptrdiff_t>(tag));
    if (!former.empty()) {
        tags_.push_back(former);
    }
    inside_ = false;
    if (slots_ == solution()) {
        solve();
    } else {
        Audio::sfx("confirm");
    }
    redraw();
}

void PoemPopup::solve() {
    Audio::sfx("harpflow", 1);
    // Set before the flower is drawn again, so that a drawing that goes by the flag finds it
    // already set.
    GameData::clear("POEMFLOWER_" + mon_);
    done_ = true;
    flower_->draw();
    for (const std::string& fragment : slots_) {
        // Removes by value, so every saved fragment with the same text goes, not just one.
        std::erase(GameData::cleared.list("poems"), FlagValue(fragment));
    }
}

void PoemPopup::callParagon() const {
    const std::string paragonId = "*" + mon_;
    const StatsPtr paragon = Bestiary::totem(paragonId, true);
    // With no paragon for this species, or one that has been called before, the pop-up's closing
    // is all that happens.
    if (!paragon || GameData::hasCleared("PARAGON_" + mon_)) {
        Audio::sfx("close");
        return;
    }
    paragon->totemRef = paragonId;
    Field::SELF->startBattle({paragon});
    // Recorded right after the battle is started, without regard to its outcome, so the paragon is
    // called only once.
    GameData::clear("PARAGON_" + mon_);
    GameData::permavars.set("poem_" + mon_, true);
}

} // namespace nl
