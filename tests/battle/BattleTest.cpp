/*
 * Shared ground for the battle tests: it puts a party on a tiny world's field, starts battles
 * there, and reads back what happened. Foes are built from short ids, then handed to the field,
 * which starts the battle. The driven game advances in frames, so the waiting helpers run it until
 * a condition holds. What was cast is read from the log, and what is shown from the scene's
 * puppets.
 */
#include "tests/battle/BattleTest.h"

#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/world/Area.h"
#include "code/field/Field.h"

namespace nl {

BattleTest::BattleTest() {
    world.room("ts0", {}, std::string(Area::BATTLE_BACKDROPS));
}

StatsPtr BattleTest::foe(std::string_view id) {
    // A character's id wins over a bestiary id, and the other two branches are tried only when no
    // character row matches.
    if (const CastRef cast = CastRef::parse(id); const Character* row = Character::find(cast.id)) {
        return row->toStats(cast.variation);
    }
    if (Stats::isParagonID(id)) {
        StatsPtr paragon = Bestiary::totem(id, true);
        paragon->totemRef = id;
        return paragon;
    }
    return std::ranges::find(Bestiary::MONSTERS, id, &Stats::totemRef)->clone();
}

void BattleTest::enterField(std::string party) {
    world.party = std::move(party);
    start();
    settle();
}

void BattleTest::fight(std::vector<StatsPtr> foes) {
    // A field that is already open is kept, so a test that entered it with another party fights
    // with that one.
    if (!Field::SELF) {
        enterField(world.party);
    }
    Field::SELF->startBattle(std::move(foes));
}

void BattleTest::fight(std::initializer_list<std::string_view> ids) {
    std::vector<StatsPtr> foes;
    std::ranges::transform(ids, std::back_inserter(foes), foe);
    fight(std::move(foes));
}

const std::string& BattleTest::animationOf(const Stats& combatant) {
    return battle().life().modelOf(combatant).animation();
}

std::vector<std::string> BattleTest::summons() {
    std::vector<std::string> puppets;
    for (const auto& node : battle().life().children()) {
        if (node->name == Model::SUMMON) {
            puppets.push_back(node->shared<Model>()->type);
        }
    }
    return puppets;
}

bool BattleTest::passTurnsUntil(const std::function<bool()>& done) {
    // The limit is counted in frames the game has run, so a step that runs many frames uses up its
    // share.
    const int deadline = game().framesRun() + 2 * Driver::PATIENCE;
    while (!done() && game().framesRun() < deadline) {
        if (BattlePlayer::isPlayersTurn()) {
            player().choose("wait");
        } else if (battle().conv) {
            game().tap({1, 100});
        } else {
            game().wait();
        }
    }
    // The condition is asked once more, so that success on the very last step still counts.
    return done();
}

void BattleTest::untilExecuted() {
    ASSERT_TRUE(game().waitFor([] { return Battle::targets.empty(); }));
}

std::vector<std::string> BattleTest::skillsUsed() const {
    std::vector<std::string> uses;
    std::ranges::copy_if(log, std::back_inserter(uses),
                         [](const std::string& line) { return line.find(" uses ") != line.npos; });
    return uses;
}

} // namespace nl
