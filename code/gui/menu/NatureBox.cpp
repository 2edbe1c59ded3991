/*
 * Draws the box with its heart, willpower and a grid with one row for each axis of runes. Each
 * rune is drawn twice, once in a fixed colour and once in white on a separate layer, and `update`
 * changes the opacity of that layer alone.
 */
#include "code/gui/menu/NatureBox.h"

#include "code/data/Stats.h"
#include "code/gui/menu/MenuParts.h"
#include "code/gui/widgets/Bar.h"
#include "code/gui/widgets/Glow.h"
#include "code/utils/Assets.h"
#include "code/utils/Colour.h"
#include "platform/display/Image.h"

namespace nl {
namespace {

constexpr double LEFT = 6;
constexpr Point HEART_AT{70, 4};
constexpr Point WILLPOWER_AT{64, 24};
constexpr double WILLPOWER_SHADE = 0.8;

constexpr Rect FIRST_CELL{4, 52, 15, 11};
constexpr Point CELL_STEP{16, 14};
constexpr Point GLYPH_IN_CELL{5, 1};

} // namespace

NatureBox::NatureBox(const Stats& member, std::shared_ptr<Node> heart, double top) : Container(LEFT, top) {
    add(Assets::guimg("statusPageBox"));
    add(std::move(heart))->moveTo(HEART_AT);
    addText(*this, std::to_string(member.maxhp), WILLPOWER_AT, Colour::alter(Bar::TYPE_WILLPOWER, WILLPOWER_SHADE));
    for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
        drawRune(axis, member.runes[axis], member.runes[axis] != member.baseRunes[axis]);
    }
    // Added after the runes so that the white copies lie above the cells. The update that follows
    // gives the layer its opacity before the first frame.
    add(glowingRunes_);
    update();
}

void NatureBox::update() {
    glowingRunes_->setAlpha(Glow::glow());
}

void NatureBox::drawRune(std::size_t axis, int value, bool shifted) {
    // Runes run from -MAX_RUNE upwards, so the lowest falls in column 0. Column 2 on axis 1 is the
    // cell at x = 4 + 32 = 36, y = 52 + 14 = 66.
    const std::size_t column = value + Type::MAX_RUNE;
    const std::string_view glyph = Type::RUNES.at(Type::RUNES_PER_AXIS * axis + column);
    Rect cell = FIRST_CELL;
    cell.x += CELL_STEP.x * column;
    cell.y += CELL_STEP.y * axis;

    addShade(*this, cell, MenuPalette::BOX_BORDER, 1);
    addText(*this, glyph, inset(cell, GLYPH_IN_CELL), shifted ? MenuPalette::SEL_VIVID : MenuPalette::BOX_BORDER_SOFT);
    addText(*glowingRunes_, glyph, inset(cell, GLYPH_IN_CELL), WHITE);
}

} // namespace nl
