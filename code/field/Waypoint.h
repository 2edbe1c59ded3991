#pragma once

#include "code/data/world/FieldObject.h"

namespace nl {

/// An invisible tile with a facing, which scripts and screens find by its id.
class Waypoint : public FieldObject {
public:
    static constexpr Rgb MARKER_COLOUR = 0xFF8800;

    explicit Waypoint(Tile tile = {}, Facing dir = Facing::S, Rgb colour = MARKER_COLOUR);
    static std::shared_ptr<Waypoint> fromXML(const XmlElement& xml);

    void draw() override;
    bool solid() const override { return false; }
    bool editorKey(const KeyEvent& event) override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "Waypoint"; }
    XmlElement toXML() const override;

    Facing dir;

protected:
    static Facing facingOf(const XmlElement& xml);

private:
    Rgb colour_;
};

} // namespace nl
