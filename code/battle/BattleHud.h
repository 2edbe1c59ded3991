#pragma once

#include "code/battle/BattleBox.h"
#include "code/battle/TurnOrder.h"

namespace nl {

/// The status boxes of both sides, and the turn-order bar that pushes the foes' boxes down while a round is drawn.
class BattleHud : public Container {
public:
    const std::shared_ptr<TurnOrder> orderDisplay = std::make_shared<TurnOrder>();

    /// Makes a new box for every party member and every foe.
    void rebuild();
    /// One frame.
    void update(bool showOrder);

    /// The party's, then the foes'.
    const std::vector<std::shared_ptr<BattleBox>>& boxes() const { return boxes_; }
    /// Null for a foe that has left.
    BattleBox* boxOf(const Stats& combatant) const;
    /// The box at a point of the screen, or null.
    BattleBox* boxAt(Point point) const;

    void redraw(const Stats& combatant);
    /// Lights one box, or none, and redraws the one that was lit.
    void light(StatsPtr combatant);

private:
    void addBox(Container& layer, const StatsPtr& combatant, double atX, double atY);

    const std::shared_ptr<Container> slideyTop_ = std::make_shared<Container>();
    std::vector<std::shared_ptr<BattleBox>> boxes_;
    StatsPtr lit_;
};

} // namespace nl
