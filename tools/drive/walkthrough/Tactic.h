#pragma once

#include "code/data/Stats.h"

#include <string>
#include <vector>

namespace nl {

/// A standing order for one party member in a battle: "corvin PEACE party when self.e > 50".
struct Tactic {
    struct Test {
        /// "self", or a combatant as `BattlePlayer` names them.
        std::string subject;
        /// "hp" and "e" in percent, "rune0" to "rune2", "moods" or "turns" (that a foe has taken).
        std::string measure;
        char comparison = '=';
        double value = 0;
    };

    std::string member;
    /// A memento's skill by its id, "summon" or "wait".
    std::string action;
    /// "party", "foes", or one combatant.
    std::string target;
    std::vector<Test> tests;

    bool appliesTo(const StatsPtr& actor) const;
};

} // namespace nl
