#include "code/gui/menu/MessageBar.h"

#include "code/gui/widgets/MenuPalette.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

constexpr Label::Colours COLOURS{MenuPalette::TEXT1, 0x1D70BC};
constexpr Point TEXT_AT{32, 6};
/// Room for the icon on the left and the back button on the right.
constexpr double TEXT_MARGINS = 70;
constexpr int TIGHT_SPACING = 1;
constexpr Rect ICON_CELL{8, 9, 16, 16};

} // namespace

MessageBar::MessageBar() : Container(0, Screen::H - HEIGHT) {}

void MessageBar::show(std::string_view text, std::shared_ptr<Node> icon) {
    removeChildren();
    const double room = Screen::W - TEXT_MARGINS;
    auto label = std::make_shared<Label>(text, TEXT_AT.x, TEXT_AT.y, room, COLOURS);
    // On a narrow screen a long message takes a third line, which only fits when the lines close up.
    if (TEXT_AT.y + label->textHeight > HEIGHT) {
        label = std::make_shared<Label>(text, TEXT_AT.x, 0, room, COLOURS, Label::FONT_STANDARD, TIGHT_SPACING);
        label->y = std::floor((HEIGHT - label->textHeight) / 2);
    }
    add(std::move(label));
    if (icon) {
        icon->moveTo(ICON_CELL.centre().x - icon->width() / 2, ICON_CELL.y);
        add(std::move(icon));
    }
}

} // namespace nl
