/*
 * Keeps a tile and a facing, and draws them as a tinted, half transparent arrow in the editor
 * only. The facing is stored in XML as its number, which also indexes the marker's angles, so the
 * order of Facing must agree with both.
 */
#include "code/field/Waypoint.h"

#include "code/field/ArrowKeys.h"
#include "code/utils/Assets.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

constexpr double MARKER_OPACITY = 0.5;

/// By facing. The marker's picture points south.
constexpr double MARKER_DEGREES[] = {0, 180, 270, 90};

} // namespace

Waypoint::Waypoint(Tile tile, Facing dir, Rgb colour) : FieldObject(tile, "Waypoint"), dir(dir), colour_(colour) {}

std::shared_ptr<Waypoint> Waypoint::fromXML(const XmlElement& xml) {
    return std::make_shared<Waypoint>(tileOf(xml), facingOf(xml));
}

Facing Waypoint::facingOf(const XmlElement& xml) {
    return toFacing(xml.integer("dir"));
}

XmlElement Waypoint::toXML() const {
    return FieldObject::toXML().set("dir", static_cast<int>(dir));
}

std::shared_ptr<FieldObject> Waypoint::clone() const {
    return drawn<Waypoint>(coords, dir);
}

void Waypoint::draw() {
    removeChildren();
    if (!EditorMode::EDITOR_MODE) {
        return;
    }
    // Placed at the middle of the tile with a centred pivot, so that the rotation turns it on the
    // spot.
    const auto marker = add(Assets::guimg("waypoint", Screen::TILESIZE / 2.0, Screen::TILESIZE / 2.0));
    marker->centrePivot();
    marker->rotation = toRadians(MARKER_DEGREES[static_cast<int>(dir)]);
    marker->tint = colour_;
    marker->setAlpha(MARKER_OPACITY);
}

bool Waypoint::editorKey(const KeyEvent& event) {
    // A key that is no arrow keeps the present facing, yet still counts as handled.
    dir = facingOfArrow(event.keyCode).value_or(dir);
    draw();
    return true;
}

} // namespace nl
