/*
 * Gives a figure its looks, its file form and its answer when spoken to. The picture follows from
 * the type, the variation and the frame name, which `drawFrame` puts together; turning, stepping
 * and becoming another character all go through it. A reflection is a second figure in the water
 * that copies the picture, tint and place of the first whenever `updateReflection` runs.
 */
#include "code/field/NPC.h"

#include "code/data/GameData.h"
#include "code/field/ArrowKeys.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/runtime/Random.h"
#include "platform/xml/Xml.h"

#include <fmt/core.h>

namespace nl {
namespace {

/// Centred on the tile, with the feet a little above its bottom.
constexpr Point SPRITE_CORNER{(Screen::TILESIZE - NPC::SPRITE_W) / 2.0,
                              Screen::TILESIZE - NPC::SPRITE_H - NPC::VERTICAL_OFFSET};

/// Turned over about this line, a figure stands sole to sole with itself.
constexpr int REFLECTION_DROP = 2 * (Screen::TILESIZE - NPC::VERTICAL_OFFSET);

NPC::Roaming toRoaming(int number) {
    // A number outside the enum would be no valid `Roaming`, so such a figure stands still.
    const bool known = number >= 0 && number <= static_cast<int>(NPC::Roaming::Still);
    return known ? static_cast<NPC::Roaming>(number) : NPC::Roaming::Still;
}

} // namespace

NPC::NPC(std::string type, int variation, Tile tile, Facing facing, Roaming roaming, int elem, std::string specialPose)
    : FieldObject(tile, "NPC"), type(std::move(type)), variation(variation), roaming(roaming), elem(elem),
      specialPose(std::move(specialPose)),
      image_(std::make_shared<Image>(Picture{}, SPRITE_CORNER.x, SPRITE_CORNER.y)) {
    showTinted(image_);
    // Marching figures all start from a count of 0 and so keep time with each other; the rest get
    // a random wait so that they do not set off together.
    if (roaming != Roaming::Marching) {
        walkWait_ = randomWait();
    }
    // The parameter of the same name has been moved from by now, so the member must be asked.
    if (this->specialPose.empty()) {
        setDir(facing, true);
    } else {
        drawFrame(this->specialPose);
    }
}

std::shared_ptr<NPC> NPC::fromXML(const XmlElement& xml) {
    return std::make_shared<NPC>(xml.attribute("type"), xml.integer("v"), tileOf(xml), toFacing(xml.integer("dir")),
                                 toRoaming(xml.integer("roaming")), xml.integer("elem"), xml.attribute("specialPose"));
}

XmlElement NPC::toXML() const {
    XmlElement xml = FieldObject::toXML();
    xml.set("type", type).set("v", variation).set("elem", elem).set("dir", static_cast<int>(dir));
    // Marching has the number 0 and is left out, which relies on `fromXML` reading an absent
    // attribute as 0.
    if (roaming != Roaming::Marching) {
        xml.set("roaming", static_cast<int>(roaming));
    }
    return xml.setUnlessEmpty("specialPose", specialPose);
}

std::shared_ptr<FieldObject> NPC::clone() const {
    return drawn<NPC>(type, variation, coords, dir);
}

int NPC::randomWait() {
    // The wait runs from 30 to 149 frames.
    return WALK_DELAY_MIN + Random::below(WALK_DELAY_MAX);
}

std::string NPC::frameName(int picture) const {
    // The facing's number picks the letter, so the string must keep the order of `Facing`. East
    // with picture 1 gives "e1".
    return fmt::format("{}{}", "snew"[static_cast<int>(dir)], picture);
}

void NPC::drawFrame(std::string frame) {
    currentFrame = frame.empty() ? frameName(0) : std::move(frame);
    image_->picture = Director::assets->picture("spritesheet", fmt::format("{}_{}_{}", type, variation, currentFrame));
}

void NPC::drawSteppingFrame() {
    // `foot_` is 0 or 1, which gives pictures 1 and 2; picture 0 is the standing one.
    drawFrame(frameName(1 + foot_));
}

void NPC::draw() {
    redraw(type);
}

void NPC::redraw(std::string newType, int newVariation) {
    type = std::move(newType);
    if (newVariation != -1) {
        variation = newVariation;
    }
    showTinted(image_);
    // The frame is kept, so a figure that changes character holds its pose.
    drawFrame(currentFrame);
    updateReflection();
}

void NPC::setAmbience() {
    FieldObject::setAmbience();
    updateReflection();
}

void NPC::reflectIn(Container* water) {
    if (reflection) {
        reflection->removeFromParent();
    }
    reflection = water ? water->make<NPC>(type, variation, coords, dir) : nullptr;
    updateReflection();
}

void NPC::updateReflection() {
    if (!reflection) {
        return;
    }
    reflection->moveTo(x, y + REFLECTION_DROP);
    reflection->scaleY = -1;
    reflection->visible = visible;
    // Copied rather than drawn anew, so the reflection shows the same frame whatever it was last
    // told to draw.
    reflection->image_->picture = image_->picture;
    reflection->image_->tint = image_->tint;
}

void NPC::setDir(Facing facing, bool permanent) {
    dir = facing;
    // A turn that is not permanent lasts only until a marching figure next idles, when `march`
    // turns it back to `orig_dir`.
    if (permanent) {
        orig_dir = facing;
    }
    drawFrame();
}

void NPC::faceTile(Tile tile) {
    setDir(facingOfStep(tile - coords));
}

FieldObject::PartyRole NPC::partyRole() const {
    if (!isPC) {
        return PartyRole::None;
    }
    return this == Field::PC.get() ? PartyRole::Leader : PartyRole::Follower;
}

bool NPC::interact() {
    if (isBusy() || isPC) {
        return false;
    }
    faceTile(Field::PC->coords);
    talk();
    // That makes 60 to 179 frames before it wanders off. The count stands still while a
    // conversation is open, since `idle` returns early then.
    walkWait_ = randomWait() + WALK_DELAY_MIN;
    return true;
}

void NPC::talk() {
    GameData::addToEncyclopaedia(fmt::format("{}:{}", type, variation));
    Field::SELF->talk(shared<NPC>());
}

bool NPC::editorKey(const KeyEvent& event) {
    if (const auto facing = facingOfArrow(event.keyCode)) {
        setDir(*facing);
    }
    return true;
}

} // namespace nl
