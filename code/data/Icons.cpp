// The pictures of items and potions, kept apart so that the rules themselves need no display.

#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Colour.h"

namespace nl {

std::shared_ptr<Image> Item::icon(std::string_view id, double x, double y) {
    const Item* item = find(id);
    if (!item) {
        return nullptr;
    }
    if (!item->isTotem()) {
        return Assets::guimg("item_" + item->iconSuffix, x, y);
    }
    const auto [shape, shade] = item->forms;
    // A totem's picture is numbered by its first form and tinted by its second. Renumbering the
    // forms would therefore select other pictures.
    return Assets::guimg("mon" + std::to_string(static_cast<int>(shape)), x, y, false, Type::MON_TYPE_COLOURS[shade]);
}

// An empty potion shows as a bare bottle at half opacity. The contents are added first so that the
// bottle lies over them.
std::shared_ptr<Container> Potion::icon(std::string_view potion, double x, double y) {
    auto bottle = std::make_shared<Container>(x, y);
    if (potion.empty()) {
        bottle->setAlpha(0.5);
    } else {
        bottle->add(Assets::guimg("potion_contents"))->tint = colour(potion);
    }
    bottle->add(Assets::guimg("potion_bottle"));
    return bottle;
}

std::shared_ptr<Container> Potion::flavourBox(PotionFlavour flavour, double x, double y, double width, Rgb boxColour,
                                              Rgb textColour) {
    const FlavourRow& row = FLAVOURS[flavour];
    auto swatch = std::make_shared<Container>(x, y);
    swatch->make<RoundedBox>(0, 0, width, 18, boxColour, boxColour, 0);
    // Six units of margin, a swatch of six and six more fill the box's height of 18. The label
    // starts at 14, two past the swatch's right edge.
    swatch->make<RoundedBox>(6, 6, 6, 6, row.colour, Colour::darken(row.colour, 0.3));
    swatch->make<Label>(row.name, 14, 5, 100, textColour);
    return swatch;
}

} // namespace nl
