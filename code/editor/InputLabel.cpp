/*
 * Joins a caption, a paper-coloured box and a text field into one entry. The field alone holds
 * what is typed; the target changes only when commit passes the text to store_. The constructors
 * for strings and integers merely supply a store that writes through a reference.
 */
#include "code/editor/InputLabel.h"

#include "code/gui/widgets/Director.h"
#include "code/text/Label.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/controls/TextField.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr Rgb PAPER = 0xEEEEEE;
constexpr Rgb INK = 0x333333;
constexpr double CAPTION_GAP = 4;
constexpr double CAPTION_Y = 2;

} // namespace

InputLabel::InputLabel(std::string_view caption, std::string_view initial, const Rect& area, Store store, bool hollow)
    : Container(area.x, area.y), store_(std::move(store)) {
    const auto label = make<Label>(caption, 0, CAPTION_Y, Screen::W, PAPER);
    // The caption hangs to the left of the entry's origin and ends 4 before the box, so the given
    // area describes the box alone and captions need room outside it.
    label->x = -label->textWidth - CAPTION_GAP;

    const Rect box{0, 0, area.width, area.height};
    // A hollow entry keeps its box at opacity 0, so both kinds have the same children.
    make<Quad>(box, PAPER, hollow ? 0 : 1);
    field_ = make<TextField>(box, Director::assets->font(Label::FONT_STANDARD),
                             TextField::Style{.colour = INK, .multiline = true}, initial);
}

InputLabel::InputLabel(std::string_view caption, std::string& value, const Rect& area, bool hollow)
    : InputLabel(
          caption, value, area, [&value](const std::string& typed) { value = typed; }, hollow) {}

InputLabel::InputLabel(std::string_view caption, int& value, const Rect& area)
    : InputLabel(caption, std::to_string(value), area,
                 [&value](const std::string& typed) { value = parseInt(typed); }) {}

std::string InputLabel::text() const {
    // Line breaks are put into the game's form on reading, so whatever commit stores has them that
    // way.
    return Misc::properLinebreaks(field_->text());
}

void InputLabel::setText(std::string_view text) {
    field_->setText(text);
}

void InputLabel::focus() const {
    Director::SELF->stage().input().setFocus(field_);
}

void InputLabel::lock() {
    field_->editable = false;
}

} // namespace nl
