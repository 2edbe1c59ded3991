/*
 * Decides whether a standing order fits the combatant whose turn it is, measuring the combatants
 * its tests name afresh each time it is asked.
 */
#include "tools/drive/walkthrough/Tactic.h"

#include "tools/drive/BattlePlayer.h"
#include "tools/drive/Driver.h"

#include <map>

namespace nl {
namespace {

double measured(const Stats& combatant, const std::string& measure) {
    // Health and emotion are scaled to percent, so 30 hp of 120 measures 25; the others are plain
    // counts.
    const std::map<std::string, double> measures{
        {"hp", 100.0 * combatant.hp / combatant.maxhp},
        {"e", 100 * combatant.emotion},
        {"rune0", combatant.runes[0]},
        {"rune1", combatant.runes[1]},
        {"rune2", combatant.runes[2]},
        {"moods", combatant.stfx.size()},
        {"turns", combatant.countdown},
    };
    const auto found = measures.find(measure);
    if (found == measures.end()) {
        throw DriveError("there is no measure " + measure);
    }
    return found->second;
}

} // namespace

bool Tactic::appliesTo(const StatsPtr& actor) const {
    // The member is compared first, so the subjects are looked up only on that member's turn.
    // Without tests, the tactic applies on each of those turns.
    return actor->characterID() == member && std::ranges::all_of(tests, [&](const Test& test) {
               const double actual =
                   measured(test.subject == "self" ? *actor : *BattlePlayer::combatant(test.subject), test.measure);
               // Any other character means equality, which is exact: 1 hp of 3 does not equal 33.
               return test.comparison == '<'   ? actual < test.value
                      : test.comparison == '>' ? actual > test.value
                                               : actual == test.value;
           });
}

} // namespace nl
