/*
 * Turns an XML element into the field object that its tag names, through a table of readers, and
 * lets a room speak an examine message by way of an invisible prop. A new kind of thing must be
 * entered in the table before it can be read.
 */
#include "code/data/world/ThingKinds.h"

#include "code/conv/Conversation.h"
#include "code/data/world/Room.h"
#include "code/field/Door.h"
#include "code/field/ExamineSpot.h"
#include "code/field/Field.h"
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
#include "code/field/Waypoint.h"
#include "code/field/WorldMapTrans.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

struct Kind {
    std::string_view name;
    std::shared_ptr<FieldObject> (*read)(const XmlElement&);
};

// Each fromXML returns a pointer to its own class. This wrapper converts it to the base, so that
// all fit the one function pointer type in the table.
template <class Thing>
std::shared_ptr<FieldObject> read(const XmlElement& xml) {
    return Thing::fromXML(xml);
}

constexpr Kind KINDS[] = {
    {"NPC", read<NPC>},
    {"MapNode", read<MapNode>},
    {"ExamineSpot", read<ExamineSpot>},
    {"Door", read<Door>},
    {"Trigger", read<Trigger>},
    {"Waypoint", read<Waypoint>},
    {"StartPoint", read<StartPoint>},
    {"WorldMapTrans", read<WorldMapTrans>},
    {"Prop", read<Prop>},
    {"ItemProp", read<ItemProp>},
    {"PoemFlower", read<PoemFlower>},
    {"Loot", read<Loot>},
    {"Signpost", read<Signpost>},
    {"MapProp", read<MapProp>},
};

} // namespace

std::shared_ptr<FieldObject> readThing(const XmlElement& xml) {
    const Kind* kind = std::ranges::find(KINDS, xml.name, &Kind::name);
    // An unknown tag yields null and a warning, so the caller must test for null.
    if (kind == std::end(KINDS)) {
        Log::warn("Skipping a thing of the unknown kind {}", xml.name);
        return nullptr;
    }
    auto thing = kind->read(xml);
    // The attributes common to things are read after the kind's own fromXML has built the object.
    thing->xmlBase(xml);
    return thing;
}

void talkThroughDummy(Room& room, Tile tile, const Pages& pages) {
    // Replaces the dummy of an earlier message as the one remembered here.
    Prop::TEMP = std::make_shared<Prop>(Prop::EXAMINE_DUMMY, false, tile);
    room.add(Prop::TEMP);
    Field::SELF->talk(Prop::TEMP, Conversation::examineMessage(pages));
}

} // namespace nl
