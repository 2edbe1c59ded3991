#pragma once

#include "code/data/Stats.h"

#include <string>
#include <vector>

namespace nl {

/// All that the rules know of a battle: who stands on which side, and a place to report to. The battle screen is one.
class Arena {
public:
    /// A battle is under way.
    static inline bool BATTLE_MODE = false;
    /// The foes of the current or last battle, in screen order.
    static inline std::vector<StatsPtr> foes;

    /// The foe at that position, or null past the end.
    static StatsPtr getFoe(std::size_t i);
    static bool isFoe(const Stats& combatant);
    /// Whether the record is that of a current party member.
    static bool isP(const Stats& combatant);

    virtual ~Arena() = default;

    /// Shows a message that holds the battle while it is read.
    virtual void msg(const std::string& text) = 0;
    /// The combatant's values have changed.
    virtual void redrawBox(const Stats& combatant) = 0;
};

} // namespace nl
