/*
 * A waypoint with its own marker colour and name, whose tile and facing are read from XML and
 * passed on to clones.
 */
#include "code/field/StartPoint.h"

namespace nl {

StartPoint::StartPoint(Tile tile, Facing dir) : Waypoint(tile, dir, MARKER_COLOUR) {
    name = "Start Point";
}

std::shared_ptr<StartPoint> StartPoint::fromXML(const XmlElement& xml) {
    return std::make_shared<StartPoint>(tileOf(xml), facingOf(xml));
}

std::shared_ptr<FieldObject> StartPoint::clone() const {
    return drawn<StartPoint>(coords, dir);
}

} // namespace nl
