#include "code/data/Arena.h"

#include "code/data/GameData.h"

#include <algorithm>

namespace nl {

StatsPtr Arena::getFoe(std::size_t i) {
    return i < foes.size() ? foes[i] : nullptr;
}

bool Arena::isFoe(const Stats& combatant) {
    return std::ranges::any_of(foes, [&](const StatsPtr& foe) { return foe.get() == &combatant; });
}

bool Arena::isP(const Stats& combatant) {
    // A script may set the party against one of its own, and that double must still be calmed like any foe.
    return combatant.character && GameData::inParty(combatant.character->id) &&
           GameData::partyStats.contains(combatant.character->id) && !isFoe(combatant);
}

} // namespace nl
