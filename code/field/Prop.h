#pragma once

#include "code/data/world/Architecture.h"
#include "code/data/world/FieldObject.h"
#include "code/field/Freeze.h"

namespace nl {

/// A piece of the tileset's architecture, a save crystal, or the invisible dummy that speaks an examine message.
class Prop : public FieldObject {
public:
    /// The types of the props that are not architecture.
    static constexpr int HEALING_CRYSTAL = 0;
    static constexpr int EXAMINE_DUMMY = 1;

    /// The dummy of the examine message now shown, or null.
    static inline std::shared_ptr<Prop> TEMP;

    explicit Prop(int type = HEALING_CRYSTAL, bool architecture = false, Tile tile = {});
    static std::shared_ptr<Prop> fromXML(const XmlElement& xml);

    void belongTo(Room& owner) override;
    void draw() override;
    bool interact() override;
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "Prop"; }
    XmlElement toXML() const override;
    bool episodeSpecific() const override { return !architecture; }
    bool isArchitecture() const override { return architecture; }
    bool liesOnFloor() const override { return onFloor; }

    /// For architecture, the row of the tileset's props.
    int type;
    bool architecture;
    bool onFloor = false;

private:
    int tileset() const;
    const Architecture* row() const;
    void drawArchitecture();
    void drawCrystal();
    void saveGame();
    void announceSave(bool onDisk);

    /// Holds the party at a crystal until the disk has answered.
    Freeze saving_;
};

} // namespace nl
