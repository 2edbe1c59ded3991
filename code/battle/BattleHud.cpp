/*
 * Lays out the status boxes and slides the foes' side up and down. The foes' boxes and the
 * turn-order bar share one container, so changing its y moves them together, while the party's
 * boxes hang on the HUD itself. After rebuild() has made the boxes, the other methods find them
 * again by the address of their Stats or by a point on the screen.
 */
#include "code/battle/BattleHud.h"

#include "code/data/Arena.h"
#include "code/data/GameData.h"
#include "code/utils/Screen.h"

#include <utility>

namespace nl {
namespace {

constexpr double SLIDE_SPEED = 3;
constexpr double FOE_MARGIN = 3;

} // namespace

void BattleHud::rebuild() {
    // Emotes hang on the layer they were shown on, so dropping the boxes alone would leave them
    // behind.
    for (const auto& box : std::exchange(boxes_, {})) {
        box->removeEmote();
    }
    removeChildren();
    add(slideyTop_)->removeChildren();

    // The party is laid out from the right edge leftwards: on a screen 480 wide, the first
    // member's box starts at 380 and the second's at 281.
    double left = std::floor(Screen::W) - 1;
    for (const StatsPtr& member : GameData::allies()) {
        left -= BattleBox::WIDTH;
        addBox(*this, member, left, std::floor(Screen::H) - 40);
    }
    left = FOE_MARGIN;
    for (const StatsPtr& foe : Arena::foes) {
        addBox(*slideyTop_, foe, left, FOE_MARGIN);
        left += BattleBox::WIDTH;
    }
    slideyTop_->add(orderDisplay);
}

void BattleHud::addBox(Container& layer, const StatsPtr& combatant, double atX, double atY) {
    combatant->recalculate();
    boxes_.push_back(layer.make<BattleBox>(combatant, atX, atY));
    // The box must be in boxes_ by now, since redraw() searches there. This keeps the acting
    // combatant lit through a rebuild.
    if (combatant == lit_) {
        redraw(*combatant);
    }
}

void BattleHud::update(bool showOrder) {
    slideyTop_->y = std::clamp<double>(slideyTop_->y + (showOrder ? SLIDE_SPEED : -SLIDE_SPEED), 0, TurnOrder::HEIGHT);
    orderDisplay->visible = slideyTop_->y > 0;
    for (const auto& box : boxes_) {
        box->update();
    }
}

BattleBox* BattleHud::boxOf(const Stats& combatant) const {
    const auto box = std::ranges::find(boxes_, &combatant, [](const auto& each) { return each->stats().get(); });
    return box == boxes_.end() ? nullptr : box->get();
}

BattleBox* BattleHud::boxAt(Point point) const {
    const auto box = std::ranges::find_if(boxes_, [&](const auto& each) { return each->area().contains(point); });
    return box == boxes_.end() ? nullptr : box->get();
}

void BattleHud::redraw(const Stats& combatant) {
    if (BattleBox* box = boxOf(combatant)) {
        box->redraw(&combatant == lit_.get());
    }
}

void BattleHud::light(StatsPtr combatant) {
    // lit_ changes before the old box is redrawn, because redraw() compares with it; in the other
    // order the old box would be drawn lit again.
    if (const StatsPtr before = std::exchange(lit_, std::move(combatant))) {
        redraw(*before);
    }
    if (lit_) {
        redraw(*lit_);
    }
}

} // namespace nl
