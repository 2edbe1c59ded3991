/*
 * Draws a button for each party member and, for the chosen one, a scrolling list of species and
 * boons, with figures standing on the top edge of the party column. A tap changes either the
 * member, through `choose`, or the selected cell, and then the whole page is redrawn from that
 * state. The selection holds a row number into the member's list, so the two have to change
 * together.
 */
#include "code/gui/menu/IntegrationPage.h"

#include "code/battle/Model.h"
#include "code/data/Bestiary.h"
#include "code/data/GlyphColours.h"
#include "code/data/Item.h"
#include "code/field/NPC.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/gui/widgets/Bar.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"

#include <fmt/core.h>

namespace nl {
namespace {

// The message bar begins at Screen::H - 50 in page coordinates, which leaves the column 108 units.
// Four buttons take 3 * 26 + 24 = 102 of them.
constexpr double PARTY_RISE = 158;
// From the left end of the party column's top edge.
constexpr Rect FIRST_MEMBER{5, 0, 110, 24};
constexpr Point FEET_ALONE{60, -10};
// Beside a totem the member stands 20 further left and 10 higher than alone.
constexpr Point FEET_BEHIND_TOTEM{40, -20};
constexpr Point TOTEM_FEET{80, -10};
constexpr double MEMBER_STEP = 26;
constexpr Point MEMBER_NAME{30, 8};
constexpr Point MEMBER_FIGURE{8, 14};
// Measured from the figure's place at (8, 14), this spans 1 to 23 down the 24 high button and ends
// at 28 across, just short of the name at 30.
constexpr Rect HEAD_AND_SHOULDERS{-4, -13, 24, 22};

constexpr double LIST_LEFT = 120;
constexpr double NOTICE_MARGIN = 10;
constexpr Point FIRST_ROW{30, 5};
constexpr double ROW_HEIGHT = 26;
constexpr double GAP = 2;
constexpr double BOON_WIDTH = 100;
constexpr double RIGHT_MARGIN = 10;
// From a box's corner.
constexpr Point ICON_AT{-20, 5};
constexpr Point TEXT_AT{7, 9};

/// Up to this width of screen there is no room for a gauge, and the species' box is one itself.
constexpr double NARROW_SCREEN = 400;
constexpr double UNFILLED_SHADE = 0.3;
// From the species box's top-right corner.
constexpr Point GAUGE_GLYPH{-98, 9};
// Ends 30 short of the corner, leaving room for the number, which ends 7 short of it.
constexpr Rect GAUGE{-86, 10, 56, 6};
constexpr Point POINTS_END{-7, 9};

constexpr std::string_view BOON_GLYPH = "î";
constexpr Rgb EARNED_COLOUR = 0x388BBD;

Point partyCorner() {
    return {0, Screen::H - PARTY_RISE};
}

void drawGauge(Container& rows, int points, Point boxCorner) {
    const Point at = boxCorner + Point{GAUGE.x, GAUGE.y};
    addText(rows, BOON_GLYPH, boxCorner + GAUGE_GLYPH, GlyphColours::INTEGRATION);
    addShade(rows, {at.x, at.y, GAUGE.width, GAUGE.height});
    rows.make<Bar>(at.x, at.y, GAUGE.width, points, Bestiary::MAX_INTEGRATION, Bar::Kind::Integration);
}

void drawSpecies(Container& rows, const IntegrationRow& row, const Rect& box, bool lit) {
    const bool worn = row.slot != IntegrationRow::NOT_WORN;
    const bool narrow = Screen::W <= NARROW_SCREEN;
    const Point topRight{box.right(), box.y};
    BoxStyle style = BoxStyle::plain(lit);
    style.unfilledShade = UNFILLED_SHADE;
    // A selected row keeps the selection's fill, or it would not look selected while worn.
    if (worn && !lit) {
        style.fill = MenuPalette::BOX_LIGHTER;
    }

    if (worn || row.v > 0) {
        addBox(rows, box, style, narrow ? row.percent : 1);
    } else {
        addShade(rows, box);
    }
    if (!narrow) {
        drawGauge(rows, row.v, topRight);
    }
    // The negative inset puts the icon to the left of the box, at 30 - 20 = 10 within the list.
    rows.add(Item::icon(row.mon))->moveTo(inset(box, ICON_AT));
    addItemName(rows, row.mon, inset(box, TEXT_AT), style.text);
    addTextEndingAt(rows, std::to_string(row.v), topRight + POINTS_END, GlyphColours::INTEGRATION);
}

void drawBoon(Container& rows, const IntegrationRow& row, const Rect& box, bool lit) {
    const bool earned = row.v >= Bestiary::MAX_INTEGRATION;
    const BoxStyle style = BoxStyle::plain(lit);
    if (earned) {
        addBox(rows, box, style);
    } else {
        addShade(rows, box);
    }
    // fmt turns doubled braces into single ones, so the text is the glyph in braces followed by
    // the name. Until the boon is earned both colours are the same.
    addText(rows, fmt::format("{{{}}}{}", BOON_GLYPH, Item::boon(row.mon)->name), inset(box, TEXT_AT),
            {style.text, earned ? EARNED_COLOUR : style.text});
}

} // namespace

IntegrationPage::IntegrationPage() {
    // A script may have emptied the party; then there is nobody to show.
    if (const StatsPtr first = GameData::getAlly(0)) {
        choose(first);
    }
}

// Leaves the drawing to the caller. The selection is dropped because its row belongs to the old
// list and might lie beyond the end of the new one.
void IntegrationPage::choose(const StatsPtr& member) {
    member_ = member;
    list_ = GameData::getIntegrationList(member->characterID(), true);
    sel_.reset();
    rewindList();
}

void IntegrationPage::redraw() {
    startPage("Integration");
    const std::vector<StatsPtr> party = GameData::allies();
    for (std::size_t i = 0; i < party.size(); ++i) {
        drawMemberButton(party[i], i);
    }
    if (member_) {
        if (GameData::isIntegrationDisabled(*member_)) {
            addText(*this, "Currently disabled for this character!", {LIST_LEFT + NOTICE_MARGIN, NOTICE_MARGIN},
                    MenuPalette::TEXT1);
        } else {
            drawList();
        }
        // The figures go to the back of the page although they are drawn after the buttons. They
        // must be there before `finishPage`, which looks for puppets that reach the title.
        drawFigures();
    }
    explain();
    finishPage(returnToHub);
}

void IntegrationPage::drawMemberButton(const StatsPtr& member, std::size_t index) {
    Rect box = FIRST_MEMBER;
    box.y += partyCorner().y + MEMBER_STEP * index;
    const BoxStyle style = BoxStyle::plain(member == member_);
    addBox(*this, box, style);
    addMemberName(*this, *member, inset(box, MEMBER_NAME), style.text);

    const auto figure = make<NPC>(member->character->id, member->character->variation);
    figure->moveTo(inset(box, MEMBER_FIGURE));
    figure->clipRect = HEAD_AND_SHOULDERS;

    // Capturing the reference copies the pointer, so the action still has its member after this
    // call has returned.
    onTap(fmt::format("char_{}", index), box, [this, member] {
        choose(member);
        answerTap();
    });
}

void IntegrationPage::drawList() {
    SwipeArea& list = addList(Rect::between(LIST_LEFT, 0, Screen::W, pageHeight()));
    // Makes a box tappable and tells whether it is the selected one, so that one call yields the
    // `lit` argument. An empty selection equals no cell.
    const auto offer = [this, &list](const Rect& box, Cell cell) {
        onTap(list.tapmap, fmt::format("sel_{}_{}", cell.row, static_cast<int>(cell.column)), box, [this, cell] {
            sel_ = cell;
            answerTap();
        });
        return sel_ == cell;
    };

    // In a window 360 wide the boons start at 360 - 10 - 100 = 250 and the species boxes run from
    // 30 to 248. Rows are 28 apart, so the third starts at 5 + 2 * 28 = 61.
    const double boonLeft = std::floor(list.window().width - RIGHT_MARGIN - BOON_WIDTH);
    for (std::size_t k = 0; k < list_.size(); ++k) {
        const double top = FIRST_ROW.y + (ROW_HEIGHT + GAP) * k;
        const Rect speciesBox = Rect::between(FIRST_ROW.x, top, boonLeft - GAP, top + ROW_HEIGHT);
        const Rect boonBox{boonLeft, top, BOON_WIDTH, ROW_HEIGHT};
        drawSpecies(list.content(), list_[k], speciesBox, offer(speciesBox, {k, Column::Species}));
        drawBoon(list.content(), list_[k], boonBox, offer(boonBox, {k, Column::Boon}));
    }
    finishList(list);
}

void IntegrationPage::drawFigures() {
    if (sel_) {
        const auto totem = speciesFigure(list_[sel_->row].mon, {});
        standOnLedge(*this, totem, statureOf(*totem), partyCorner(), TOTEM_FEET);
    }
    // Each figure is inserted at the very back, so the member, placed second, ends up behind the
    // totem.
    const auto model = std::make_shared<Model>(member_, 0, 0, false, "idle");
    standOnLedge(*this, model, statureOf(*model), partyCorner(), sel_ ? FEET_BEHIND_TOTEM : FEET_ALONE);
}

void IntegrationPage::explain() const {
    if (!sel_) {
        Menu::msg("Integrate miasmon into yourself by summoning them to gain permanent boons!");
        return;
    }
    const std::string& species = list_[sel_->row].mon;
    // The boon is described whether or not it has been earned.
    if (sel_->column == Column::Boon) {
        Menu::msg(Item::boon(species)->desc, Assets::guimg("icon_integrate"));
    } else {
        Menu::msg(Item::find(species)->desc, Item::icon(species));
    }
}

} // namespace nl
