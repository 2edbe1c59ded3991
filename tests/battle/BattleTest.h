#pragma once

#include "code/battle/Battle.h"
#include "code/battle/BattleScene.h"
#include "code/data/Gambit.h"
#include "code/data/GameData.h"
#include "tests/support/WorldTest.h"
#include "tools/drive/BattlePlayer.h"

namespace nl {

/// A test that fights on a tiny world, with the real puppets.
class BattleTest : public WorldTest {
protected:
    BattleTest();

    /// A wild miasmon, its paragon after a "*", or a character as "id:variation".
    static StatsPtr foe(std::string_view id);

    /// Puts the party on the field. `fight` does so by itself; this is for changing the party before it.
    void enterField(std::string party);
    void fight(std::vector<StatsPtr> foes);
    void fight(std::initializer_list<std::string_view> ids);

    BattlePlayer player() { return BattlePlayer(game()); }
    static Battle& battle() { return *Battle::SELF; }
    static Stats& member(std::string_view id) { return *GameData::record(id); }
    static const std::string& animationOf(const Stats& combatant);
    /// The summoned puppets that are on the field.
    static std::vector<std::string> summons();

    /// Runs until `done` holds. Meanwhile every party member waits out their turn, and conversations are tapped on.
    bool passTurnsUntil(const std::function<bool()>& done);
    /// Runs until the skill being cast has taken effect.
    void untilExecuted();
    /// Each use of a skill so far, as "Gruul uses Rage on Corvin".
    std::vector<std::string> skillsUsed() const;
};

} // namespace nl
