/*
 * Starts a conversation when check is given the trigger's own tile. A trigger that does not recur
 * then clears its id in the game data, which keeps it quiet from then on.
 */
#include "code/field/Trigger.h"

#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

constexpr Rgb MARKER_COLOUR = 0x0077FF;
constexpr double MARKER_OPACITY = 0.5;

} // namespace

Trigger::Trigger(Tile tile, std::string id, std::string conv, bool recurs)
    : FieldObject(tile, "Trigger"), recurs(recurs) {
    // An empty id leaves the one that the base class set.
    if (!id.empty()) {
        this->id = std::move(id);
    }
    this->conv = std::move(conv);
}

std::shared_ptr<Trigger> Trigger::fromXML(const XmlElement& xml) {
    return std::make_shared<Trigger>(tileOf(xml), xml.attribute("id"), xml.attribute("conv"), xml.has("recurs"));
}

XmlElement Trigger::toXML() const {
    return FieldObject::toXML().setUnlessEmpty("recurs", recurs ? "1" : "");
}

std::shared_ptr<FieldObject> Trigger::clone() const {
    // The copy is given no id, so that it does not share the original's cleared flag.
    return drawn<Trigger>(coords, "", conv, recurs);
}

void Trigger::draw() {
    removeChildren();
    if (EditorMode::EDITOR_MODE) {
        make<Quad>(0, 0, Screen::TILESIZE, Screen::TILESIZE, MARKER_COLOUR, MARKER_OPACITY);
    }
}

bool Trigger::check(Tile tile) {
    if (tile != coords || firing_ || (!recurs && GameData::hasCleared(id))) {
        return false;
    }
    // Returns before the id is cleared, so a trigger without a conversation is not used up.
    if (!Field::episode->findConv(conv)) {
        Log::warn("The trigger {} names no conversation of the episode", id);
        return false;
    }
    // Must be set before talk, which can lead back into check while the id is still uncleared.
    firing_ = true;
    Field::SELF->talk(shared<Trigger>());
    firing_ = false;
    if (!recurs) {
        GameData::clear(id);
    }
    return true;
}

} // namespace nl
