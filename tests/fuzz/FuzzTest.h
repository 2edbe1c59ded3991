#pragma once

#include "tests/support/GameTest.h"

namespace nl {

/// One shard of a seeded run of random rounds. NIGHTLOOM_FUZZ_SCALE multiplies the rounds and NIGHTLOOM_FUZZ_SEED
/// chooses other ones. A round that hangs, or fills the memory, ends the process.
class FuzzTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// The shards take turns at the screen sizes.
    FuzzTest();

    /// Plays rounds until one fails, and reports how many frames they took.
    void playRounds(int rounds, const std::function<void()>& round);

    /// Drops whatever is going on, as Quit does.
    void quitToTitle();

    /// Goes through the title screen's load. False when the game refuses the save.
    bool resume(const std::string& saveDocument);

    /// The shards take turns at the episodes too.
    static int episodeNumber();
};

} // namespace nl
