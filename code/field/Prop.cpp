/*
 * Places architecture of the current tileset, and save crystals, in a room. Architecture takes its
 * picture, size and examine text from a row of the tileset, looked up anew at each use. A crystal
 * starts a save when the party interacts with it, holds the party, and reports the result from a
 * callback.
 */
#include "code/field/Prop.h"

#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/field/Field.h"
#include "code/field/SaveFeedback.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Clip.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

constexpr double CRYSTAL_FRAMES_PER_SECOND = 4;

} // namespace

Prop::Prop(int type, bool architecture, Tile tile) : FieldObject(tile), type(type), architecture(architecture) {}

std::shared_ptr<Prop> Prop::fromXML(const XmlElement& xml) {
    return std::make_shared<Prop>(xml.integer("type"), xml.integer("architecture") == 1, tileOf(xml));
}

XmlElement Prop::toXML() const {
    return FieldObject::toXML().set("type", type).set("architecture", architecture ? 1 : 0);
}

std::shared_ptr<FieldObject> Prop::clone() const {
    return drawn<Prop>(type, architecture, coords);
}

int Prop::tileset() const {
    // A prop without a room, such as one not yet placed, uses the current tileset.
    return room ? room->tileset : Tileset::current;
}

const Architecture* Prop::row() const {
    const Tileset* sheet = Tileset::find(tileset());
    // Null for a missing tileset or a type outside its rows, so callers must test the result.
    return sheet && type >= 0 && type < std::ssize(sheet->props) ? &sheet->props[type] : nullptr;
}

void Prop::belongTo(Room& owner) {
    FieldObject::belongTo(owner);
    // A door asks where there is space to land before its room has ever been drawn.
    if (architecture) {
        const Architecture* shape = row();
        onFloor = shape && shape->onFloor;
        // A shape 3 wide and 5 high with a depth of 2 gets a mass of 3 by 3. One that lies on the
        // floor gets none.
        mass = shape && !onFloor ? Tile{shape->width, shape->height - shape->depth} : Tile{};
    }
}

void Prop::draw() {
    removeChildren();
    if (architecture) {
        drawArchitecture();
    } else if (type == HEALING_CRYSTAL) {
        drawCrystal();
    }
}

void Prop::drawArchitecture() {
    const Architecture* shape = row();
    if (!shape) {
        Log::warn("Tileset {} has no prop {}", tileset(), type);
        return;
    }
    name = shape->id;
    const Picture picture = Director::assets->picture(Tileset::atlasName(tileset()), shape->id);
    // The picture is raised by its depth: a depth of 2 starts it two tiles above the prop's own.
    showTinted(std::make_shared<Image>(picture, 0, -Screen::TILESIZE * shape->depth));
}

void Prop::drawCrystal() {
    const auto crystal =
        make<Clip>(Director::assets->frames(Assets::GUI_ATLAS, "saveCrystal"), CRYSTAL_FRAMES_PER_SECOND);
    // Lines up the clip's lower edge with that of the tile, however tall the clip is.
    crystal->y = Screen::TILESIZE - crystal->height();
}

bool Prop::interact() {
    if (!architecture) {
        if (type == HEALING_CRYSTAL) {
            saveGame();
        }
        return type == HEALING_CRYSTAL;
    }
    const Architecture* shape = row();
    if (!shape || shape->desc.empty()) {
        return false;
    }
    Field::SELF->talk(shared<Prop>(), Conversation::examineMessage(shape->desc));
    return true;
}

void Prop::saveGame() {
    name = "Save Crystal";
    saving_.take();
    // The callback holds a shared pointer, so the crystal outlives its room if the answer comes
    // late.
    GameData::save(GameData::currentSlot, [crystal = shared<Prop>()](bool onDisk) { crystal->announceSave(onDisk); });
}

void Prop::announceSave(bool onDisk) {
    // Comes before the stage test, so that the party is released even when the crystal has left
    // the stage.
    saving_.giveBack();
    Audio::sfx(onDisk ? SaveFeedback::SOUND : "error");
    if (!onStage()) {
        return;
    }
    if (onDisk) {
        ColouredFlash::start(*Field::SELF, SaveFeedback::GLOW);
    }
    const Pages message{onDisk ? "A soothing blue glow engulfs you,\nand your game is saved!" : SaveFeedback::FAILURE};
    Field::SELF->talk(shared<Prop>(), Conversation::examineMessage(message));
}

} // namespace nl
