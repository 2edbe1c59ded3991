/*
 * Shows a bud that is open once the flag made of POEMFLOWER_ and its id has been cleared, and
 * opens the poem popup for that id.
 */
#include "code/field/PoemFlower.h"

#include "code/data/GameData.h"
#include "code/field/Field.h"
#include "code/field/FieldGui.h"
#include "code/utils/Assets.h"
#include "platform/display/Image.h"

namespace nl {
namespace {

constexpr int PICTURE_RISE = 8;

} // namespace

PoemFlower::PoemFlower(Tile tile) : FieldObject(tile, "Poem Flower") {}

std::shared_ptr<PoemFlower> PoemFlower::fromXML(const XmlElement& xml) {
    return std::make_shared<PoemFlower>(tileOf(xml));
}

std::shared_ptr<FieldObject> PoemFlower::clone() const {
    return drawn<PoemFlower>(coords);
}

void PoemFlower::draw() {
    // The flag is read only here, so a change shows at the next draw.
    showTinted(Assets::guimg(GameData::hasCleared("POEMFLOWER_" + id) ? "budOpen" : "budClosed", 0, -PICTURE_RISE));
}

bool PoemFlower::interact() {
    Field::SELF->showPopup(makePoemPopup(id, shared<PoemFlower>()));
    return true;
}

} // namespace nl
