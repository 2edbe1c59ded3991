#pragma once

#include "code/data/world/FieldObject.h"

namespace nl {

/// An invisible tile that starts its conversation when the leader steps on it: once an episode, unless it recurs.
class Trigger : public FieldObject {
public:
    explicit Trigger(Tile tile = {}, std::string id = "", std::string conv = "", bool recurs = false);
    static std::shared_ptr<Trigger> fromXML(const XmlElement& xml);

    /// Fires, and answers true, if it is still due and the leader's tile is its own.
    bool check(Tile tile);

    void draw() override;
    bool solid() const override { return false; }
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "Trigger"; }
    XmlElement toXML() const override;

    bool recurs;

private:
    /// Its conversation is starting. A first command that warps onto this very tile sweeps it again meanwhile.
    bool firing_ = false;
};

} // namespace nl
