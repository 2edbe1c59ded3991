/*
 * Draws boxes, text and puppets into whatever container it is given, in that container's
 * coordinates. Text is placed on whole units, and names get a second colour from their sentiment.
 * Puppets are measured with `statureOf` and then placed with `standOnLedge`, which puts them at
 * the back of the page.
 */
#include "code/gui/menu/MenuParts.h"

#include "code/battle/Model.h"
#include "code/data/Bestiary.h"
#include "code/data/GlyphColours.h"
#include "code/data/Item.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/utils/Screen.h"

namespace nl {

void addBox(Container& to, const Rect& area, const BoxStyle& style, double filled) {
    to.make<RoundedBox>(area.x, area.y, area.width, area.height, style.fill, style.border, 1, 1, filled,
                        style.unfilledShade);
}

void addShade(Container& to, const Rect& area, Rgb colour, double opacity) {
    to.make<RoundedBox>(area.x, area.y, area.width, area.height, colour, colour, 0, opacity);
}

double widthOf(std::string_view text) {
    // Lays out a label just to measure it and throws it away.
    return Label(text, 0, 0, Screen::W, MenuPalette::TEXT1).textWidth;
}

std::shared_ptr<Label> addText(Container& to, std::string_view text, Point at, Label::Colours colours) {
    return to.make<Label>(text, std::floor(at.x), std::floor(at.y), Screen::W, colours);
}

std::shared_ptr<Label> addTextEndingAt(Container& to, std::string_view text, Point end, Label::Colours colours) {
    // Placed with its start at `end`, then moved left by its own width: an end of 100 and a width
    // of 23 give x = 77.
    auto label = addText(to, text, end, colours);
    label->x -= label->textWidth;
    return label;
}

void addItemName(Container& to, std::string_view itemId, Point at, Rgb colour) {
    // The id must be one that `Item::find` knows, as the result is used unchecked.
    addText(to, Item::displayName(itemId), at, {colour, GlyphColours::of(Item::find(itemId)->sentiment)});
}

void addMemberName(Container& to, const Stats& member, Point at, Rgb colour) {
    addText(to, Type::markedGlyph(member.sentiment) + member.name(), at, {colour, GlyphColours::of(member.sentiment)});
}

std::shared_ptr<Model> speciesFigure(std::string_view speciesId, Point at, bool flip) {
    const StatsPtr species = Bestiary::totem(speciesId);
    return species ? std::make_shared<Model>(species, at.x, at.y, flip, "idle") : nullptr;
}

double statureOf(const Model& model) {
    // The origin is at the feet and y grows downwards, so a top at -41.2 gives 42.
    return std::ceil(-model.contentBounds().y);
}

void standOnLedge(Container& page, std::shared_ptr<Model> model, double stature, Point ledge, Point feet) {
    const Point at = ledge + feet;
    // The page begins below the top of the screen, so in its coordinates that top is negative: -17
    // for a page at y = 17.
    const double screenTop = -page.y;
    if (at.y - stature >= screenTop) {
        page.insert(model, 0);
        model->moveTo(at);
        return;
    }
    // Lowered, the legs would show below the box wherever it is narrower than the puppet.
    const auto aboveLedge = std::make_shared<Container>();
    aboveLedge->clipRect = Rect::between(0, screenTop, Screen::W, ledge.y + 1);
    // With a ledge at 42 and a stature of 70, the feet land at -17 + 70 = 53, and what lies below
    // 43 is clipped away.
    aboveLedge->add(std::move(model))->moveTo(at.x, screenTop + stature);
    page.insert(aboveLedge, 0);
}

} // namespace nl
