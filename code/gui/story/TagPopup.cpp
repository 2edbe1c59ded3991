#include "code/gui/story/TagPopup.h"

#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/data/texts/Poem.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/display/DropShadow.h"
#include "platform/display/Image.h"
#include "platform/runtime/Log.h"

namespace nl {
namespace {

/// The conversation, and the flag that says it has run.
constexpr std::string_view ABOUT_POEMS = "about_poems";

/// Between the tag and the thing's tile, and at the least between the tag and the screen's edges.
constexpr double CLEARANCE = 8;
constexpr double SHADOW_DISTANCE = 4;
constexpr double SHADOW_ANGLE = 0.785;
constexpr double SHADOW_OPACITY = 0.3;

} // namespace

TagPopup::TagPopup(std::string_view id, const FieldObject& from, bool gotZodediv) {
    if (gotZodediv) {
        drawItem(id.substr(0, id.find('_')));
    } else {
        add(Poem::tag(id));
    }
    const Point tile{static_cast<double>(from.coords.x), static_cast<double>(from.coords.y)};
    // During a battle the room is not drawn, and the tag waits for the field to return.
    const auto& room = Field::room->display;
    placeOver(tile * Screen::TILESIZE + (room ? room->position() : Point{}));
    addDropShadow(Director::SELF->stage(), *this, SHADOW_DISTANCE, SHADOW_ANGLE, SHADOW_OPACITY);
}

void TagPopup::tap(const Touch& /*touch*/) {
    Field::SELF->removePopup();
}

void TagPopup::close() {
    // A conversation that gave an item is waiting to go on; the explanation keeps for a later tag.
    if (Field::SELF->conv || GameData::hasCleared(ABOUT_POEMS)) {
        return;
    }
    if (const auto explanation = Field::episode->findConvByName(ABOUT_POEMS)) {
        GameData::clear(ABOUT_POEMS);
        Field::SELF->talk(Field::PC, explanation->clone());
    }
}

void TagPopup::drawItem(std::string_view itemId) {
    const Item* item = Item::find(itemId);
    const Rgb glyph = item && item->isTotem() ? Type::SENTIMENT_COLOURS[item->sentiment] : 0x000000;
    const auto label =
        std::make_shared<Label>(Item::displayName(itemId), 26, 9, 100, Label::Colours{MenuPalette::TEXT1, glyph});
    make<RoundedBox>(0, 0, label->textWidth + 35, 26, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER);
    add(label);
    if (item) {
        add(Item::icon(itemId, 5, 5));
    } else {
        Log::warn("There is no item \"{}\"", itemId);
    }
}

void TagPopup::placeOver(Point tileCorner) {
    const Rect size = contentBounds();
    const double left = tileCorner.x + (Screen::TILESIZE - size.width) / 2;
    const double top = tileCorner.y - CLEARANCE - size.height;
    moveTo(Misc::bounds(left, CLEARANCE, Screen::W - CLEARANCE - size.width),
           Misc::bounds(top, CLEARANCE, Screen::H - CLEARANCE - size.height));
}

} // namespace nl
