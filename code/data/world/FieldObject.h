#pragma once

#include "code/data/world/Tile.h"
#include "platform/display/Container.h"

#include <memory>
#include <string>
#include <string_view>

namespace nl {

class Image;
class Room;
struct KeyEvent;
struct XmlElement;

/// Anything placed in a room. It stands on a tile, and its `name` is the display name. The kinds are in code/field.
class FieldObject : public Container {
public:
    enum class PartyRole { None, Leader, Follower };

    explicit FieldObject(Tile tile = {}, std::string displayName = "");

    /// Makes it a thing of that room, drawn or not.
    virtual void belongTo(Room& owner) { room = &owner; }

    /// Rebuilds the thing's pictures.
    virtual void draw() {}

    virtual void reposition(Tile tile);
    void resetCoords();

    /// Whether its footprint blocks the way while it appears.
    virtual bool solid() const { return true; }

    /// The action button was pressed at it. True keeps the things behind it from being asked.
    virtual bool interact() { return false; }

    /// Takes the room's tint anew.
    virtual void setAmbience();

    /// One frame of the current room.
    virtual void update() {}

    /// Whether the editor has a property box for this kind.
    virtual bool edit() const { return false; }

    /// A key pressed while the editor drags the thing; true when it was used.
    virtual bool editorKey(const KeyEvent& /*event*/) { return false; }

    /// A drawn copy for the editor, without the condition and for most kinds with a fresh id.
    virtual std::shared_ptr<FieldObject> clone() const;

    /// Whether it is written to the episode's file rather than the world's.
    virtual bool episodeSpecific() const { return true; }

    bool appearsNow() const;

    /// The name of its element in the files.
    virtual std::string_view className() const { return "FieldObject"; }
    virtual XmlElement toXML() const;

    /// Takes the attributes that all kinds share.
    void xmlBase(const XmlElement& xml);

    /// Whether the tile lies in its footprint; one with no mass is still found on its own tile.
    bool standsOn(Tile tile) const;

    // What a room asks in order to stack, find and block.
    virtual bool isArchitecture() const { return false; }
    virtual bool liesOnFloor() const { return false; }
    virtual bool isFigureOf(std::string_view /*character*/) const { return false; }
    virtual PartyRole partyRole() const { return PartyRole::None; }
    /// The tile where it will next come to rest.
    virtual Tile heading() const { return coords; }

    /// Casts a mirror image into the layer, if it is a kind that has one; null takes the image away.
    virtual void reflectIn(Container* /*water*/) {}

    /// Ends any move where it stands, because the thing is removed or its room is left.
    virtual void abandonMove() {}

    std::string id;
    /// The id of the conversation that it starts; empty for none.
    std::string conv;
    /// The condition under which it is there; empty for always.
    std::string appears;
    /// Kept by the room, which clears it when it lets the thing go.
    Room* room = nullptr;
    /// The size of its footprint, from `coords` to the right and down.
    Tile mass{1, 1};
    Tile coords;

protected:
    /// The tile that an element's `X` and `Y` give.
    static Tile tileOf(const XmlElement& xml);

    template <class Kind, class... Args>
    static std::shared_ptr<Kind> drawn(Args&&... args) {
        auto thing = std::make_shared<Kind>(std::forward<Args>(args)...);
        thing->draw();
        return thing;
    }

    /// Makes the image the thing's only picture, and keeps it in the room's tint.
    void showTinted(std::shared_ptr<Image> image);

    Rgb roomTint() const;

private:
    std::shared_ptr<Image> tinted_;
};

} // namespace nl
