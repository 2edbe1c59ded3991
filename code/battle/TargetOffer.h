#pragma once

#include "code/data/Skill.h"
#include "code/data/Stats.h"

#include <vector>

namespace nl {

/// Whom a party member may cast a skill on.
struct TargetOffer {
    Skill skill;
    /// Those that can be chosen one at a time.
    std::vector<StatsPtr> singles;
    bool wholeParty = false;
    bool allFoes = false;

    TargetOffer(Skill aimed, const StatsPtr& user);

    bool offersAlone(const StatsPtr& combatant) const;
    /// Alone or with its side.
    bool reaches(const StatsPtr& combatant) const;
};

} // namespace nl
