/*
 * Gives a combatant's totem icon if Item::icon yields one, and otherwise builds a standing figure
 * from its character.
 */
#include "code/battle/Portrait.h"

#include "code/data/Item.h"
#include "code/data/Stats.h"
#include "code/field/NPC.h"
#include "platform/display/Image.h"

namespace nl {

std::shared_ptr<Node> makePortrait(const Stats& combatant, Point iconAt, Point figureAt) {
    if (auto icon = Item::icon(combatant.totemRef, iconAt.x, iconAt.y)) {
        return icon;
    }
    // A combatant without a character falls back on a default CastRef.
    const CastRef cast = combatant.character.value_or(CastRef());
    auto figure = std::make_shared<NPC>(cast.id, cast.variation);
    figure->moveTo(figureAt);
    return figure;
}

} // namespace nl
