/*
 * Writes a worked-out Effect into a combatant's record, then recalculates it and settles the state
 * of a member who has fallen.
 */
#include "code/data/Effect.h"

#include "code/data/Arena.h"
#include "code/data/Stats.h"

namespace nl {

void Effect::apply(Stats& target) const {
    const bool isMember = Arena::isP(target);
    // Members lose hp to harm while others gain it as rapport. A damage of 10 moves a member by
    // -10 and a foe by +10, and restorative turns both round.
    const int harm = isMember ? -damage : damage;
    const double excitability = target.has(Special::NEUROTIC) ? 2 : 1;

    if (revive) {
        target.hp = damage;
        target.kocount = 0;
    } else if (restorative) {
        target.hp -= harm;
    } else {
        target.hp += harm;
        target.emotion += static_cast<double>(damage) / target.maxhp * target.sensitivity / 100 * excitability;
    }
    target.emotion += emod > 0 ? emod * excitability : emod;
    for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
        target.statmod[axis] += statmod[axis];
    }
    if (!stfx.empty()) {
        target.stfx.clear();
        for (const Sentiment mood : stfx) {
            if (!target.hasMood(mood)) {
                target.stfx.push_back(mood);
            }
        }
    }
    target.recalculate();

    if (isMember && target.hp == 0) {
        target.kocount = kocount;
        target.emotion = 1;
        target.stfx.clear();
    }
}

} // namespace nl
