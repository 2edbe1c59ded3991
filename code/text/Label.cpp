/*
 * Lays a text out once, when it changes, and paints the stored glyphs at each draw. The
 * constructor places the node before it calls `change`, since that may shift `x` to centre the
 * block. Bounds go by the glyphs, so an emptied text has none.
 */
#include "code/text/Label.h"

#include "code/gui/widgets/Director.h"
#include "code/text/TextLayout.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr int LINE_HEIGHT = 9;
constexpr int TITLE_LINE_HEIGHT = 11;

} // namespace

Label::Label(std::string_view text, double atX, double atY, double fieldWidth, Colours colours, std::string_view font,
             int lineSpacing, Align align)
    : font_(Director::assets->font(font)), lineHeight_(font == FONT_TITLE ? TITLE_LINE_HEIGHT : LINE_HEIGHT),
      lineSpacing_(lineSpacing), fieldWidth_(toInt(fieldWidth)), anchorX_(atX), align_(align), colours_(colours) {
    moveTo(atX, atY);
    change(text);
}

void Label::change(std::string_view text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    glyphs_.clear();
    if (text_.empty()) {
        return;
    }
    const int lineStep = lineHeight_ + lineSpacing_;
    TextLayout layout = TextLayout::of(text_, font_, fieldWidth_, lineStep);
    glyphs_ = std::move(layout.glyphs);
    textWidth = layout.width;
    // Spacing lies only between lines: three lines of 9 with a spacing of 2 give 2 * 11 + 9 = 31.
    textHeight = (layout.lines - 1) * lineStep + lineHeight_;
    if (align_ == ALIGN_CENTRE) {
        // Counted from the anchor and not from `x`, so that repeated changes do not add up. A text
        // 60 wide in a field of 100 moves 20 to the right.
        x = anchorX_ + (fieldWidth_ - textWidth) / 2.0;
    }
}

Rect Label::contentBounds() const {
    return glyphs_.empty() ? Rect{} : Rect{0, 0, static_cast<double>(textWidth), static_cast<double>(textHeight)};
}

void Label::paint(Canvas& canvas, const DrawState& state) const {
    for (const CharData& laid : glyphs_) {
        paintPicture(canvas, state, font_.glyph(laid.code)->picture,
                     {static_cast<double>(laid.x), static_cast<double>(laid.y)},
                     laid.colour == 0 ? colours_.plain : colours_.highlight);
    }
}

} // namespace nl
