#pragma once

#include "platform/display/Node.h"

#include <memory>

namespace nl {

class Stats;

/// A combatant in small: a miasmon's totem icon at `iconAt`, or anybody else's standing figure at `figureAt`.
std::shared_ptr<Node> makePortrait(const Stats& combatant, Point iconAt, Point figureAt);

} // namespace nl
