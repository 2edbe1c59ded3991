/*
 * Checks the state that lasts between battles: party, equipment, bag, flags, integration and what
 * survives a new episode or a wipe. Most of it is static in GameData, so tests build their party
 * with join or joinParty and then look at the same shared records. The last test needs none of
 * this and works on an inventory of its own.
 */
#include "tests/data/RulesTest.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

using testing::ElementsAre;
using Stack = Inventory::Stack;

class GameState : public RulesTest {
protected:
    // Writes each row as totem, slot and integration. Slots 0 and 1 are worn, and 2 marks a totem
    // from the bag.
    static std::vector<std::string> listed(const std::string& id) {
        std::vector<std::string> rows;
        for (const IntegrationRow& row : GameData::getIntegrationList(id, true)) {
            rows.push_back(row.mon + " " + std::to_string(row.slot) + " " + std::to_string(row.v));
        }
        return rows;
    }
};

TEST_F(GameState, ANewEpisodeReturnsTotemsAndKeepsOnlyThePoems) {
    const StatsPtr corvin = join("corvin");
    const StatsPtr inventor = join("meraeadyth");
    corvin->equip[Slot::HEART] = "*GRUUL";
    GameData::cleared.list("poems").emplace_back("GRUUL_1");
    GameData::clear("END_OF_EPISODE");
    GameData::spawnPoint.emplace();

    // Corvin's two totems go to the bag, mind before heart, and his slots are emptied. The
    // inventor is not in the new party and keeps hers. Flags go except for the poems, while the
    // bestiary is kept in the permavars.
    GameData::newGame({CastRef::parse("deugan:1"), CastRef::parse("corvin")});

    EXPECT_THAT(GameData::party, ElementsAre("deugan", "corvin"));
    EXPECT_THAT(GameData::inventory->items, ElementsAre(Stack{"LEAFISH", 1}, Stack{"*GRUUL", 1}));
    EXPECT_EQ(corvin->equip, Equipment());
    EXPECT_EQ(inventor->equip[Slot::HEART], "PUP01");
    EXPECT_TRUE(GameData::cleared.get("poems").holds("GRUUL_1"));
    EXPECT_FALSE(GameData::hasCleared("END_OF_EPISODE"));
    EXPECT_FALSE(GameData::spawnPoint);
    EXPECT_TRUE(GameData::permavars.get("bestiary").table().isSet("LEAFISH"));
}

TEST_F(GameState, RejoiningChangesClothesAndListsTheMemberOnce) {
    const StatsPtr corvin = join("corvin", 1);
    corvin->equip = {"GRUUL", "", "HEROPANTS", "HCVNMEM1", "DOGGLES", ""};

    // The totem stays. HEROPANTS gives way to the new clothes without going to the bag, DOGGLES
    // moves up one slot, and HCVNMEM1 is returned to the bag to make room for MHELPMEM.
    GameData::joinParty("corvin", 2);

    EXPECT_THAT(GameData::party, ElementsAre("corvin"));
    EXPECT_THAT(corvin->equip, ElementsAre("GRUUL", "", "CCVNTUNIC", "DOGGLES", "MHELPMEM", ""));
    EXPECT_THAT(GameData::inventory->items, ElementsAre(Stack{"HCVNMEM1", 1}));
}

TEST_F(GameState, NobodyUnknownJoins) {
    // Two ids that cannot join, then a known member with variations beyond either end of his
    // range. None may leave a half-made record behind.
    for (const char* entry : {"gloria:0", "npc:0", "corvin:4", "corvin:-1"}) {
        const CastRef cast = CastRef::parse(entry);
        GameData::joinParty(cast.id, cast.variation);
    }
    EXPECT_TRUE(GameData::party.empty());
    EXPECT_TRUE(GameData::partyStats.empty());
    EXPECT_EQ(GameData::getAlly(0), nullptr);
}

TEST_F(GameState, SightingsAreRecordedOnce) {
    // A repeated sighting is not added again. The bestiary entry goes to the permavars instead,
    // under its middle part alone.
    for (const char* what : {"enki:0", "enki:0", "bestiary:*LEAFISH:more"}) {
        GameData::addToEncyclopaedia(what);
    }
    EXPECT_EQ(GameData::cleared.get("encyclopaedia").text(), "enki:0");
    EXPECT_THAT(GameData::permavars.get("bestiary").table().entries(), ElementsAre(testing::Key("*LEAFISH")));
}

TEST_F(GameState, IntegrationStopsAtItsMaximum) {
    const StatsPtr corvin = join("corvin");
    GameData::increaseIntegration(*corvin, "GRUUL", 590);
    // The totem's "*" makes no difference to the count. The answer is the full 30 although 590 +
    // 30 stops at 600; once full, it is 0.
    EXPECT_EQ(GameData::increaseIntegration(*corvin, "*GRUUL", 30), 30);
    EXPECT_EQ(GameData::getIntegration("corvin", "GRUUL"), 600);
    EXPECT_EQ(GameData::increaseIntegration(*corvin, "GRUUL", 30), 0);
}

TEST_F(GameState, TheIntegrationListShowsWornThenFullestThenByName) {
    join("corvin")->equip = {"LEAFISH", "*GRUUL"};
    join("meraeadyth");
    // RABBISH leads the held totems with 300, and the two at 0 follow by name. LEAFISH appears
    // twice, being both worn and held. NO_SUCH and SAPPHIRE get no row, and the other member's
    // list leaves out the bag.
    GameData::integration["corvin"] = {{"GRUUL", 10}, {"RABBISH", 300}, {"NO_SUCH", 5}};
    for (const char* held : {"LEAFISH", "*FLOWL", "RABBISH", "SAPPHIRE"}) {
        GameData::inventory->acquire(held);
    }
    EXPECT_THAT(listed("corvin"),
                ElementsAre("LEAFISH 0 0", "GRUUL 1 10", "RABBISH 2 300", "FLOWL 2 0", "LEAFISH 2 0"));
    EXPECT_THAT(listed("meraeadyth"), ElementsAre("PUP01 0 0", "PUP01 1 0"));
}

TEST_F(GameState, AFullWipeKeepsOnlyMoneyAndPermavars) {
    join("corvin");
    GameData::money = 7;
    // Moves the playtime off 0, so that its reset can be seen below.
    GameData::tick();
    GameData::clear("seen");
    Arena::BATTLE_MODE = true;

    // The plain wipe ends battle mode but keeps the flags; the full one below also drops the bag
    // and the records.
    GameData::wipeSlate();
    EXPECT_FALSE(Arena::BATTLE_MODE);
    EXPECT_TRUE(GameData::hasCleared("seen"));

    GameData::wipeSlate(true);
    EXPECT_FALSE(GameData::hasCleared("seen") || GameData::inventory || GameData::record("corvin"));
    EXPECT_EQ(GameData::playtime, 0);
    EXPECT_EQ(GameData::money, 7);
    EXPECT_TRUE(GameData::permavars.isSet("bestiary"));
}

TEST(Inventory, StacksAreBoundedAndHoldOnlyKnownItems) {
    Inventory inventory;
    inventory.acquire("LEAFISH", 99);
    // The stack is already at 99, so this one is lost. Further down, SAPPHIRE's stack disappears
    // with its last piece, and dropping an item that is not held does nothing.
    inventory.acquire("LEAFISH");
    inventory.acquire("SAPPHIRE");
    inventory.acquire("*LEAFISH");
    inventory.acquire("NO_SUCH");
    inventory.drop("SAPPHIRE");
    inventory.drop("GRUUL");
    EXPECT_THAT(inventory.items, ElementsAre(Stack{"LEAFISH", 99}, Stack{"*LEAFISH", 1}));
}

} // namespace
} // namespace nl
