#pragma once

#include "code/data/Stats.h"

#include <vector>

/// What the game state asks of the screens that play an episode. The layers above define these.
namespace nl::stage {

/// The loaded episode's starting party; empty when none is loaded.
std::vector<CastRef> startingParty();

/// Forgets the field's room, area, episode and world.
void unloadEpisode();

/// Empties the conversations' cache of portraits.
void dropPortraits();

} // namespace nl::stage
