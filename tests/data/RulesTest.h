/*
 * Resets the shared game state for rule tests and offers helpers that put a rested member into the
 * party or an unhurt foe into the arena.
 */
#pragma once

#include "code/data/Arena.h"
#include "code/data/Bestiary.h"
#include "code/data/GameData.h"
#include "platform/runtime/Random.h"
#include "tests/support/FreshStart.h"

#include <gtest/gtest.h>

namespace nl {

/// Starts each test from an empty game with no screen.
class RulesTest : public testing::Test {
protected:
    RulesTest() {
        freshStart();
        GameData::inventory.emplace();
        Random::seed(1);
    }

    static StatsPtr join(const std::string& id, int variation = 0) {
        GameData::joinParty(id, variation);
        const StatsPtr member = GameData::record(id);
        member->restore();
        return member;
    }

    static StatsPtr meet(StatsPtr foe) {
        foe->recalculate();
        // A foe's count runs upwards: it starts at 0 and the foe falls when it is full.
        foe->hp = 0;
        Arena::foes.push_back(foe);
        return foe;
    }

    static StatsPtr meet(std::string_view species) {
        // The species must be in the table, as the search result is dereferenced at once. The row
        // is cloned, so a fight changes the copy and not the table.
        return meet(std::ranges::find(Bestiary::MONSTERS, species, &Stats::totemRef)->clone());
    }
};

} // namespace nl
