/*
 * Works out from a skill's target kind which combatants can be picked singly and which sides can
 * be taken whole. The constructor settles it all; the queries only read the result.
 */
#include "code/battle/TargetOffer.h"

#include "code/data/Arena.h"
#include "code/data/GameData.h"

#include <algorithm>

namespace nl {

TargetOffer::TargetOffer(Skill aimed, const StatsPtr& user) : skill(std::move(aimed)) {
    using enum SkillTarget;
    // Reads the member skill, since aimed has already been moved from.
    const auto aimsAt = [&](auto... kinds) { return ((skill.tt == kinds) || ...); };
    const auto offer = [&](const std::vector<StatsPtr>& side) {
        std::ranges::copy_if(side, std::back_inserter(singles), [&](const StatsPtr& combatant) {
            // The fallen are offered only to a skill that revives, and TT_ONE_FRIEND leaves out
            // its user.
            return (combatant->alive() || skill.revive != 0) && !(aimsAt(TT_ONE_FRIEND) && combatant == user);
        });
    };

    if (aimsAt(TT_SELF)) {
        offer({user});
    }
    if (aimsAt(TT_FOE, TT_ANY, TT_SINGLE, TT_ONE_FOE)) {
        offer(Arena::foes);
    }
    if (aimsAt(TT_ALLY, TT_ANY, TT_SINGLE, TT_ONE_FRIEND)) {
        offer(GameData::allies());
    }
    // Only magical skills can take a whole side. A magical TT_ALL sets both flags and leaves
    // singles empty, whereas a physical TT_ALLY offers the party one by one.
    if (skill.type == Skill::MAGICAL) {
        wholeParty = aimsAt(TT_ANY, TT_SINGLE, TT_ALLY, TT_ALL, TT_ALL_ALLIES);
        allFoes = aimsAt(TT_ANY, TT_SINGLE, TT_FOE, TT_ALL, TT_ALL_FOES);
    }
}

bool TargetOffer::offersAlone(const StatsPtr& combatant) const {
    return std::ranges::find(singles, combatant) != singles.end();
}

// A whole side is not filtered by who is alive, so a fallen ally is reached when wholeParty is
// set.
bool TargetOffer::reaches(const StatsPtr& combatant) const {
    return offersAlone(combatant) || (Arena::isP(*combatant) ? wholeParty : allFoes);
}

} // namespace nl
