#pragma once

#include "code/data/world/Architecture.h"
#include "code/data/world/Tile.h"

#include <memory>

// What the world model needs of the kinds of thing, which lie a layer above it. Defined in code/field/ThingKinds.cpp.

namespace nl {

class FieldObject;
class Room;
struct XmlElement;

/// The thing that an element describes; null, and logged, when its name is no kind.
std::shared_ptr<FieldObject> readThing(const XmlElement& xml);

/// Stands an invisible dummy on the tile and has the field show the pages as its words.
void talkThroughDummy(Room& room, Tile tile, const Pages& pages);

} // namespace nl
