/*
 * Measures a line of text, then draws a box around it and the text on top, deriving fill, border
 * and letters from one colour.
 */
#include "code/battle/Tag.h"

#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Colour.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

constexpr int PADDING = 5;
constexpr double FILL_SHADE = 1.2;
constexpr double BORDER_SHADE = 0.7;
constexpr double TEXT_SHADE = 0.3;

} // namespace

Tag::Tag(std::string_view text, double boxHeight, Rgb colour, Rgb highlight) {
    const auto label = std::make_shared<Label>(text, 0, PADDING, Screen::W,
                                               Label::Colours{Colour::alter(colour, TEXT_SHADE), highlight});
    // The label is made before the box because its width decides the box's, but is added after it
    // so that the words lie over the fill. Text 41 wide gives a box of 51 from -25, with the text
    // starting at -20.
    const int boxWidth = label->textWidth + 2 * PADDING;
    const int left = -boxWidth / 2;
    make<RoundedBox>(left, 0, boxWidth, boxHeight, Colour::alter(colour, FILL_SHADE),
                     Colour::alter(colour, BORDER_SHADE));
    add(label)->x = left + PADDING;
}

} // namespace nl
