#pragma once

#include "code/data/Stats.h"

namespace nl {

class NPC;
class Waypoint;

/// Fails the command unless the roster has that character in that variation.
void requireCast(const CastRef& cast);

/// Stands a new figure on a waypoint of the current room, facing its way.
std::shared_ptr<NPC> spawnFigure(const CastRef& cast, const Waypoint& place);

} // namespace nl
