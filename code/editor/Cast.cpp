/*
 * Supplies what can be placed in a room and the figures that show the cast. buildList() fills
 * OBJECTS with three groups: utilities, people and doors. The people come from everyone(), which
 * pairs each character's id with each of its variations, and figure() turns one such pair into a
 * node.
 */
#include "code/editor/Cast.h"

#include "code/data/Character.h"
#include "code/field/Door.h"
#include "code/field/ExamineSpot.h"
#include "code/field/ItemProp.h"
#include "code/field/Loot.h"
#include "code/field/MapNode.h"
#include "code/field/MapProp.h"
#include "code/field/NPC.h"
#include "code/field/PoemFlower.h"
#include "code/field/Prop.h"
#include "code/field/Signpost.h"
#include "code/field/StartPoint.h"
#include "code/field/Trigger.h"
#include "code/field/WorldMapTrans.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"

namespace nl {

// Replaces OBJECTS as a whole, so a second call makes fresh things and adds no duplicates.
void Cast::buildList() {
    using std::make_shared;
    Group utilities{"Utilities",
                    {make_shared<Prop>(Prop::HEALING_CRYSTAL), make_shared<Signpost>(Tile{}, "ABOUT"),
                     make_shared<PoemFlower>(), make_shared<Loot>(), make_shared<Waypoint>(), make_shared<StartPoint>(),
                     make_shared<Trigger>(), make_shared<MapNode>(), make_shared<WorldMapTrans>(),
                     make_shared<ItemProp>(), make_shared<MapProp>(), make_shared<ExamineSpot>()}};
    Group people{"NPCs"};
    for (const CastRef& who : everyone()) {
        people.things.push_back(make_shared<NPC>(who.id, who.variation));
    }
    Group doors{"Doors"};
    // Door types run from 0 to NUM_DOORS - 1.
    for (int type = 0; type < Door::NUM_DOORS; ++type) {
        doors.things.push_back(make_shared<Door>(type));
    }
    OBJECTS = {std::move(utilities), std::move(people), std::move(doors)};
}

std::vector<CastRef> Cast::everyone() {
    std::vector<CastRef> all;
    for (const Character& character : Character::LIST) {
        // A character with three variations gives 0, 1 and 2; one with none does not appear.
        for (int variation = 0; variation < std::ssize(character.variations); ++variation) {
            all.push_back({character.id, variation});
        }
    }
    return all;
}

std::shared_ptr<Node> Cast::figure(const CastRef& who, Facing facing) {
    // Checked before an NPC is made: an unknown id or variation gives a "?" in a container, never
    // null.
    if (Character::findVariation(who) == nullptr) {
        auto unknown = std::make_shared<Container>();
        unknown->make<Label>("?", 0, 0, Screen::TILESIZE, WHITE, Label::FONT_STANDARD, 0, Label::ALIGN_CENTRE);
        return unknown;
    }
    return std::make_shared<NPC>(who.id, who.variation, Tile{}, facing);
}

} // namespace nl
