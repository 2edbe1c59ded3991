/*
 * Lays out one entry in containers that the caller owns. drawArticle() works downwards, with `top`
 * marking where the text may start after a picture and a pronunciation; drawFacts() puts facts at
 * fixed places chosen by their kind. The name, text and fact values depend on `seen`, while a poem
 * goes by its own flag and a lesson's picture is drawn either way.
 */
#include "code/gui/menu/EntryDetails.h"

#include "code/data/GameData.h"
#include "code/data/GlyphColours.h"
#include "code/data/Item.h"
#include "code/data/texts/Poem.h"
#include "code/gui/menu/EncyclopaediaEntry.h"
#include "code/gui/menu/MenuParts.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace nl {
namespace {

using Entry = EncyclopaediaEntry;
using Kind = Entry::Fact::Kind;

constexpr double HEADING_TOP = 12;
/// The heading wraps this far short of the screen's right edge, clear of the figure.
constexpr double HEADING_MARGINS = 270;
constexpr double ICON_TOP = 9;
constexpr double ICON_ROOM = 22;
constexpr Point PRONUNCIATION_AT{5, 24};
constexpr double PRONUNCIATION_ROOM = 6;
constexpr double BODY_TOP = 32;
constexpr double BELOW_PICTURE = 10;
constexpr int BODY_SPACING = 3;

constexpr double POEM_TOP = 30;
constexpr double TAG_STEP = 25;
constexpr double TAG_HEIGHT = 20;
constexpr Rgb MISSING_TAG = 0x333333;
constexpr double MISSING_TAG_OPACITY = 0.2;

struct FactPlace {
    std::string_view caption;
    Point at;
};

// Looked up by Kind, so the order must follow that enum. Age and Rapport can share a place because
// the first belongs to people and the second to species.
constexpr EnumTable<Kind, FactPlace, 6> FACT_PLACES{{{
    {.caption = "Age", .at = {0, 6}},
    {.caption = "Gender", .at = {60, 6}},
    {.caption = "Race", .at = {160, 6}},
    {.caption = "Rapport", .at = {0, 6}},
    {.caption = "Sentiment", .at = {0, 18}},
    {.caption = "Runes", .at = {150, 18}},
}}};

/// A fact that would run into the back button moves left as far as it must.
constexpr double BACK_BUTTON_ROOM = 32;

// The room for a species' icon is kept even when the icon is withheld, so the heading stands in
// the same spot before and after the species is met.
void drawHeading(Container& pane, const Entry& entry) {
    const bool hasIcon = !entry.species.empty();
    pane.make<Label>(entry.seen ? toUpper(entry.name) : "????", hasIcon ? ICON_ROOM : 0, HEADING_TOP,
                     Screen::W - HEADING_MARGINS, MenuPalette::TEXT1, Label::FONT_TITLE);
    if (hasIcon && entry.seen) {
        pane.add(Item::icon(entry.species, 0, ICON_TOP));
    }
}

// One flag covers the whole poem, so either all its lines appear or all are blank shades. They
// stand 25 apart, at 30, 55, 80 and so on.
void drawPoem(Container& pane, std::string_view species) {
    const bool completed = GameData::permavars.isSet(fmt::format("poem_{}", species));
    for (std::size_t line = 0; line < Poem::LINES; ++line) {
        const double top = POEM_TOP + TAG_STEP * line;
        if (completed) {
            pane.add(Poem::tag(Poem::fragment(species, line), 0, top));
        } else {
            addShade(pane, {0, top, Poem::TAG_WIDTH, TAG_HEIGHT}, MISSING_TAG, MISSING_TAG_OPACITY);
        }
    }
}

} // namespace

void drawArticle(Container& pane, const Entry& entry, double paneWidth, double textWidth) {
    drawHeading(pane, entry);
    double top = BODY_TOP;
    if (!entry.picture.empty()) {
        const auto picture = pane.add(Assets::guimg(entry.picture));
        picture->moveTo(std::floor((paneWidth - picture->width()) / 2), top);
        // A picture 100 high puts the text at 32 + 100 + 10 = 142.
        top += picture->height() + BELOW_PICTURE;
    }
    // The pronunciation has a fixed spot just under the heading, so the text gives way by only 6,
    // from 32 to 38.
    if (entry.seen && !entry.pronunciation.empty()) {
        addText(pane, fmt::format("[{}]", entry.pronunciation), PRONUNCIATION_AT, MenuPalette::BOX_BORDER);
        top += PRONUNCIATION_ROOM;
    }
    // A species without a text gets its poem whether or not it has been seen. The poem starts at
    // its own fixed height and takes no account of `top`.
    if (entry.text.empty() && !entry.species.empty()) {
        drawPoem(pane, entry.species);
    } else if (entry.seen) {
        pane.make<Label>(entry.text, 0, top, textWidth, Label::Colours{MenuPalette::TEXT1, MenuPalette::SEL_BORDER},
                         Label::FONT_STANDARD, BODY_SPACING);
    }
}

void drawFacts(Container& page, const Entry& entry, Point corner) {
    for (const Entry::Fact& fact : entry.facts) {
        const FactPlace& place = FACT_PLACES[fact.kind];
        const Rgb valueColour = fact.kind == Kind::Sentiment ? GlyphColours::of(entry.sentiment) : MenuPalette::TEXT1;
        // Doubled braces stand for literal ones in fmt, so an age of 17 becomes "Age:  {17}", with
        // the second colour meant for the value. An unseen entry keeps the caption with nothing
        // between the braces.
        const auto label = addText(page, fmt::format("{}:  {{{}}}", place.caption, entry.seen ? fact.value : ""),
                                   corner + place.at, {MenuPalette::BOX_BORDER, valueColour});
        // A label that ends 12 past the limit moves 12 to the left. One that ends before it gives
        // a negative number, which the max turns into no move.
        label->x -= std::max(label->x + label->textWidth - (Screen::W - BACK_BUTTON_ROOM), 0.0);
    }
}

} // namespace nl
