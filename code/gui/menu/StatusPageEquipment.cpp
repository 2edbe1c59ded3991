/*
 * Draws the member's six slots, or one slot with the list of things to put in it, and handles taps
 * on both. The selection lives in choice_: the taps change it, and the drawing code asks it what
 * is lit, locked or open. A filled slot takes one tap to inspect and another to open its list, and
 * an offer likewise takes one tap to inspect and another to equip. Rows and skill boxes are sized
 * from the screen, so names may have to give up their glyph.
 */
#include "code/data/Bestiary.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/gui/menu/SkillRole.h"
#include "code/gui/menu/StatusPage.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr std::array<std::string_view, Slot::COUNT> CAPTIONS{"Mind",    "Heart",   "Attire",
                                                             "Memento", "Memento", "Memento"};
constexpr Rgb LOCKED_CAPTION = 0x888888;

constexpr Point ROWS_AT{124, 44};
constexpr double RIGHT_MARGIN = 6;
constexpr double GAP = 2;
constexpr double ITEM_BOX_WIDTH = 110;
constexpr double ICON_LEFT = 103;
constexpr double TEXT_INDENT = 8;
/// What a name leaves clear inside its box's right edge: the border and two pixels of air, so that it does not touch.
constexpr double TEXT_CLEARANCE = 3;
constexpr double LINE_HEIGHT = 9;
/// A row higher than this has room for a gap between its two lines.
constexpr double ROOMY_ROW = 28;
constexpr double EMPTY_SLOT_OPACITY = 0.2;

constexpr double OFFER_HEIGHT = 25;
constexpr Point OFFER_NAME{6, 8};

// Shares the height below ROWS_AT evenly: a page 236 high leaves 192, so each slot gets 32, of
// which drawSlot() uses 30 and leaves 2 as the gap.
double rowStep() {
    return toInt((MenuPage::pageHeight() - ROWS_AT.y) / Slot::COUNT);
}

double rowWidth() {
    return toInt(Screen::W - ROWS_AT.x - RIGHT_MARGIN);
}

Rect itemBoxOf(const Rect& row) {
    return {row.x, row.y, ITEM_BOX_WIDTH, row.height};
}

/// The skill boxes share what the item's box leaves of a row.
Rect skillBoxOf(const Rect& row, std::size_t box, std::size_t boxes) {
    // In a row 230 wide, two boxes share 120, so the step is 60: they start 112 and 172 from the
    // row's left and are 58 wide. The last one thus ends at 230, flush with the row, or slightly
    // short of it when the division is rounded.
    const double step = toInt((row.width - ITEM_BOX_WIDTH) / boxes);
    return {row.x + ITEM_BOX_WIDTH + GAP + step * box, row.y, step - GAP, row.height};
}

/// In a box too narrow for the role's glyph and the name, the name alone: the caption or the box's place tells the
/// role, and a name cut short would tell nothing.
std::string nameFitting(const SkillRole& role, const Skill& skill, const Rect& box) {
    std::string name = role.markedName(skill);
    // A box 58 wide has room for 58 - 3 - 8 = 47 of marked name; at 48 the glyph goes. A spell has
    // no role glyph to drop, so its full name stays whatever its width.
    if (!role.glyph.empty() && TEXT_INDENT + widthOf(name) > box.width - TEXT_CLEARANCE) {
        name = skill.name;
    }
    return name;
}

/// Where the two lines of text in a slot's box go.
struct Lines {
    Point caption;
    Point name;

    explicit Lines(const Rect& box) {
        // The box lacks the gap that belongs to its row, hence the GAP added before comparing. A
        // box 30 high counts as 32 and is roomy: the caption goes 5 down and the name 16 down. One
        // 26 high counts as 28, which is not above the limit: no gap, and the lines go 4 and 13
        // down.
        const double gap = box.height + GAP > ROOMY_ROW ? GAP : 0;
        caption = inset(box, {TEXT_INDENT, std::floor((box.height - 2 * LINE_HEIGHT - gap) / 2)});
        name = caption + Point{0, LINE_HEIGHT + gap};
    }
};

/// A totem's box doubles as the gauge of the member's integration with it.
void addItemBox(Container& to, const Rect& box, const BoxStyle& style, const Stats& member, std::string_view itemId) {
    const double points = GameData::getIntegration(member.characterID(), itemId);
    // The last argument is the share of the box to fill: half of MAX_INTEGRATION gives 0.5, and
    // anything that is not a totem gets a full box.
    addBox(to, box, style, Item::findTotem(itemId) ? points / Bestiary::MAX_INTEGRATION : 1);
}

} // namespace

void StatusPage::drawEquipment() {
    if (choice_->isListOpen()) {
        // With the list open, the chosen slot moves to the top row whatever its number, and the
        // list takes the space of the others.
        drawSlot(*choice_->slot(), ROWS_AT.y);
        drawOffers();
        return;
    }
    for (std::size_t slot = 0; slot < Slot::COUNT; ++slot) {
        drawSlot(slot, ROWS_AT.y + rowStep() * slot);
    }
}

void StatusPage::drawSlot(std::size_t slot, double top) {
    const std::string& id = choice_->member().equip[slot];
    const bool filled = Item::find(id) != nullptr;
    const Rect row{ROWS_AT.x, top, rowWidth(), rowStep() - GAP};
    const BoxStyle style = BoxStyle::plain(choice_->isSlotLit(slot));
    const Lines lines(row);

    if (filled) {
        addItemBox(*this, itemBoxOf(row), style, choice_->member(), id);
        const auto icon = add(Item::icon(id));
        icon->moveTo(ICON_LEFT, top + toInt((rowStep() - icon->height()) / 2));
        addItemName(*this, id, lines.name, style.text);
        drawSlotSkills(slot, row);
    } else {
        addShade(*this, {row.x + 1, row.y + 1, row.width - 2, row.height - 2}, MenuPalette::BOX_BORDER,
                 EMPTY_SLOT_OPACITY);
        addText(*this, "----", lines.name, style.text);
    }
    addText(*this, CAPTIONS[slot], lines.caption, choice_->isLocked(slot) ? LOCKED_CAPTION : style.border);

    // A filled slot answers only on the item's box, because its skill boxes have taps of their
    // own; an empty one has no such boxes and answers along the whole row.
    const Rect region = filled ? itemBoxOf(row) : row;
    if (choice_->isListOpen()) {
        onTap("back|0", region, [this] { back(); });
    } else {
        onTap(fmt::format("slot|{}", slot), region, [this, slot] { tapSlot(slot); });
    }
}

void StatusPage::drawSlotSkills(std::size_t slot, const Rect& row) {
    const auto skills = Item::find(choice_->member().equip[slot])->skillsIn(slot);
    for (std::size_t j = 0; j < skills.size(); ++j) {
        const Rect box = skillBoxOf(row, j, skills.size());
        const BoxStyle style = BoxStyle::plain(choice_->isSlotLit(slot, j));
        const SkillRole role = SkillRole::of(*skills[j], slot, j);
        const Lines lines(box);
        addBox(*this, box, style);
        addText(*this, role.caption, lines.caption, style.border);
        addText(*this, nameFitting(role, *skills[j], box), lines.name, {style.text, role.glyphColour});
        // While the list is open, the highlight belongs to its entries, so the skills of the slot
        // above it cannot be selected.
        if (!choice_->isListOpen()) {
            onTap(fmt::format("skill|{}|{}", slot, j), box, [this, slot, j] {
                choice_->selectSlot(slot, j);
                answerTap();
            });
        }
    }
}

void StatusPage::drawOffers() {
    SwipeArea& list = addList(Rect::between(ROWS_AT.x, ROWS_AT.y + rowStep() + GAP, Screen::W, pageHeight()));
    for (std::size_t entry = 0; entry < choice_->equipList().size(); ++entry) {
        drawOffer(list, entry);
    }
    finishList(list);
}

void StatusPage::drawOffer(SwipeArea& list, std::size_t entry) {
    Container& rows = list.content();
    const std::string& id = choice_->equipList()[entry];
    const bool removes = id == EquipmentChoice::REMOVE;
    // Measured from the top of the list's content, not of the page: entry 3 starts at 27 * 3 = 81.
    const Rect row{0, (OFFER_HEIGHT + GAP) * entry, rowWidth(), OFFER_HEIGHT};
    const Rect itemBox = removes ? row : itemBoxOf(row);
    const BoxStyle style = BoxStyle::soft(choice_->isEntryLit(entry));

    addItemBox(rows, itemBox, style, choice_->member(), id);
    onTap(list.tapmap, fmt::format("equip|{}", entry), itemBox, [this, entry] { tapOffer(entry); });
    // Leaves before the item lookup below, which is unchecked and needs a real item's id.
    if (removes) {
        addText(rows, "Remove", inset(row, OFFER_NAME), style.border);
        return;
    }
    addItemName(rows, id, inset(row, OFFER_NAME), style.text);

    const std::size_t slot = *choice_->slot();
    const auto skills = Item::find(id)->skillsIn(slot);
    for (std::size_t j = 0; j < skills.size(); ++j) {
        const Rect box = skillBoxOf(row, j, skills.size());
        const BoxStyle skillStyle = BoxStyle::soft(choice_->isEntryLit(entry, j));
        const SkillRole role = SkillRole::of(*skills[j], slot, j);
        addBox(rows, box, skillStyle);
        addText(rows, nameFitting(role, *skills[j], box), inset(box, {TEXT_INDENT, OFFER_NAME.y}),
                {skillStyle.text, role.glyphColour});
        // The ending keeps these names apart from those of drawSlotSkills(): entry 2 gives
        // "skill|2|0|e" where slot 2 gives "skill|2|0".
        onTap(list.tapmap, fmt::format("skill|{}|{}|e", entry, j), box, [this, entry, j] {
            choice_->selectEntry(entry, j);
            answerTap();
        });
    }
}

void StatusPage::tapSlot(std::size_t slot) {
    // Has to be worked out before selectSlot() changes the selection; read afterwards, the slot
    // would count as already lit and the first tap would open the list. An empty slot has nothing
    // to inspect, so it asks for its list at once.
    const bool wantsList = choice_->isSlotLit(slot) || !Item::find(choice_->member().equip[slot]);
    choice_->selectSlot(slot);
    if (!wantsList) {
        answerTap();
    } else if (choice_->startEquip()) {
        rewindList();
        answerTap("open");
    } else {
        Audio::sfx("error");
        Menu::msg("You can't change the equipment in this slot!");
    }
}

void StatusPage::tapOffer(std::size_t entry) {
    // The first tap only highlights the offer, so that its description and the member's thought
    // can be read before the second one equips it.
    if (choice_->isEntryLit(entry)) {
        choice_->doEquip();
        answerTap("confirm");
    } else {
        choice_->selectEntry(entry);
        answerTap();
    }
}

} // namespace nl
