#pragma once

#include "code/data/Stats.h"
#include "platform/display/Container.h"

#include <vector>

namespace nl {

/// The band above the foes' boxes that shows who acts when in this round.
class TurnOrder : public Container {
public:
    static constexpr int HEIGHT = 21;

    TurnOrder() : Container(0, -HEIGHT) {}

    /// `order` begins with the next to act.
    void redraw(int round, const std::vector<StatsPtr>& order);

private:
    void drawPlace(const Stats& combatant, double left);
};

} // namespace nl
