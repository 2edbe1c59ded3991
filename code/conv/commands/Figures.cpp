/*
 * Checks cast references against the roster and stands new figures in the current room, failing
 * the running command when the roster lacks the reference.
 */
#include "code/conv/commands/Figures.h"

#include "code/conv/commands/Command.h"
#include "code/data/Character.h"
#include "code/data/world/Room.h"
#include "code/field/NPC.h"
#include "code/field/Waypoint.h"

namespace nl {

void requireCast(const CastRef& cast) {
    if (Character::findVariation(cast) == nullptr) {
        CommandCall::fail("The cast has no such character or variation.");
    }
}

std::shared_ptr<NPC> spawnFigure(const CastRef& cast, const Waypoint& place) {
    // Checked before anything is built, so a failure leaves the room unchanged.
    requireCast(cast);
    auto figure = std::make_shared<NPC>(cast.id, cast.variation, place.coords, place.dir);
    CommandCall::room().add(figure);
    // Has to follow add, so that the new figure is among the room's things by then.
    CommandCall::room().recalculateWalls();
    return figure;
}

} // namespace nl
