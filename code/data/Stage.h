#pragma once

#include "code/data/GameData.h"

#include <vector>

/// What the game state asks of the screens that play an episode. The layers above define these.
namespace nl::stage {

/// The loaded episode's starting party; empty when none is loaded.
std::vector<CastRef> startingParty();

/// Where the party's leader stands; none outside a room.
std::optional<SpawnPoint> leaderPlace();

/// Whether the game's files hold that episode and that room. What is loaded now stays as it is.
bool canResume(int episode, const SpawnPoint& place);

void loadEpisode(int number);

/// Forgets the field's room, area, episode and world.
void unloadEpisode();

/// Empties the conversations' cache of portraits.
void dropPortraits();

} // namespace nl::stage
