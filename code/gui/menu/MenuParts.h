#pragma once

#include "code/gui/widgets/MenuPalette.h"
#include "code/text/Label.h"
#include "platform/display/Container.h"

// The small pieces that the menu's pages are drawn with.

namespace nl {

class Model;
class Stats;

/// The colours of a box and of what is written in it.
struct BoxStyle {
    Rgb fill;
    Rgb border;
    Rgb text;
    /// How much darker the empty part of a gauge is.
    double unfilledShade = 0.1;

    static constexpr BoxStyle plain(bool selected = false) {
        return selected ? BoxStyle{MenuPalette::SEL_BASE, MenuPalette::SEL_BORDER, MenuPalette::SEL_TEXT}
                        : BoxStyle{MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER, MenuPalette::TEXT1};
    }

    /// A shade darker, for the rows of a list of things to pick from.
    static constexpr BoxStyle soft(bool selected) {
        BoxStyle style = plain(selected);
        style.fill = selected ? MenuPalette::SEL_BORDER_SOFT : MenuPalette::BOX_BORDER_SOFT;
        return style;
    }
};

/// With `filled` below 1 the box is a gauge.
void addBox(Container& to, const Rect& area, const BoxStyle& style, double filled = 1);
/// A mere shadow of a box, for what is absent or has not been met.
void addShade(Container& to, const Rect& area, Rgb colour = MenuPalette::BLACK, double opacity = 0.1);

/// Of one line in the standard font.
double widthOf(std::string_view text);
/// One line of text that never wraps.
std::shared_ptr<Label> addText(Container& to, std::string_view text, Point at, Label::Colours colours);
/// The same, ending at `end`.
std::shared_ptr<Label> addTextEndingAt(Container& to, std::string_view text, Point end, Label::Colours colours);
/// An item's name, after its glyphs if it is a totem.
void addItemName(Container& to, std::string_view itemId, Point at, Rgb colour);
/// A character's name after the glyph of their sentiment.
void addMemberName(Container& to, const Stats& member, Point at, Rgb colour);

/// The idling puppet of a species, or of its paragon. Null for an id that is no species'.
std::shared_ptr<Model> speciesFigure(std::string_view speciesId, Point at, bool flip = false);

/// How far a puppet reaches above its feet.
double statureOf(const Model& model);
/// Puts a puppet behind all else on the page, its feet at `feet` from `ledge`, the left end of a box's top edge.
/// Where the screen is too low for that stature, it stands lower, behind the box, so that its head stays on screen.
void standOnLedge(Container& page, std::shared_ptr<Model> model, double stature, Point ledge, Point feet);

/// The point `by` away from a box's top-left corner.
constexpr Point inset(const Rect& box, Point by) {
    return Point{box.x, box.y} + by;
}

} // namespace nl
