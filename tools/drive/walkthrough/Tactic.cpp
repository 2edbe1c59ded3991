#include "tools/drive/walkthrough/Tactic.h"

#include "code/data/Arena.h"
#include "code/data/GameData.h"
#include "tools/drive/Driver.h"

namespace nl {
namespace {

double measured(const Stats& combatant, const std::string& measure) {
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
    return actor->characterID() == member && std::ranges::all_of(tests, [&](const Test& test) {
               const double actual = measured(*combatant(test.subject, actor), test.measure);
               return test.comparison == '<' ? actual < test.value
                                             : test.comparison == '>' ? actual > test.value : actual == test.value;
           });
}

StatsPtr Tactic::combatant(const std::string& name, const StatsPtr& actor) {
    if (name == "self") {
        return actor;
    }
    if (GameData::inParty(name)) {
        return GameData::record(name);
    }
    for (const StatsPtr& foe : Arena::foes) {
        if (foe->alive() && (name == "foe" || foe->name().ends_with(name))) {
            return foe;
        }
    }
    throw DriveError("nobody in this battle is called " + name);
}

} // namespace nl
