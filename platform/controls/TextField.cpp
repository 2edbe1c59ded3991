/*
 * Draws and scrolls the text that a TextEditor holds, and turns screen points, keys and UTF-8
 * input into calls on it. A place in the text becomes one in the field by adding inset_ and taking
 * off scroll_; pointAt() goes the other way. Clicks, keys and typing end in revealCaret(), which
 * scrolls to the caret and restarts its blinking.
 */
#include "platform/controls/TextField.h"

#include "platform/controls/TextEditor.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Window.h"

namespace nl {
namespace {

constexpr double PADDING = 2;
constexpr double CARET_WIDTH = 1;
/// The caret and the selection begin this far above the line's glyphs.
constexpr double CARET_RISE = 1;
constexpr double BLINK_SECONDS = 1;
constexpr Rgb SELECTION_COLOUR = 0x96BADB;

void fill(Canvas& canvas, const DrawState& state, const Rect& area, Rgb colour) {
    canvas.add({.place = state.placeOf(area), .tint = colour, .alpha = state.alpha}, state.clip);
}

} // namespace

// With a height of 20, the glyphs of a single line start at round((20 - 10) / 2) + 1 = 6; PADDING
// is the least for a low field.
TextField::TextField(const Rect& area, const BitmapFont& font, const Style& style, std::string_view initial)
    : size_{0, 0, area.width, area.height}, colour_(style.colour),
      editor_(std::make_unique<TextEditor>(font, style.multiline ? area.width - 2 * PADDING : TextEditor::ONE_LINE,
                                           style.maxLength)),
      // A single line stands in the middle of a field taller than it.
      inset_{PADDING, style.multiline
                          ? PADDING
                          : std::max(PADDING, std::round((area.height - TextEditor::LINE_HEIGHT) / 2) + CARET_RISE)} {
    moveTo(area.x, area.y);
    clipRect = size_;
    setText(initial);
}

TextField::~TextField() = default;

std::string TextField::text() const {
    return encodeUtf8(editor_->text());
}

void TextField::setText(std::string_view text) {
    editor_->setText(decodeUtf8(text));
    // The view goes back to the start although the caret is at the end, until the next input
    // reveals it.
    scroll_ = {};
}

void TextField::setFocused(bool focused) {
    focused_ = focused;
    sinceEdit_ = 0;
}

void TextField::pointAt(Point onScreen, bool extendSelection) {
    editor_->pointAt(fromScreen(onScreen) + scroll_ - inset_, extendSelection);
    revealCaret();
}

void TextField::keyDown(const KeyEvent& event, Window& window) {
    if (event.control) {
        shortcut(event.keyCode, window);
    }
    // The editor gets control keys too, as it handles undo, redo and word moves; C, X, V and A are
    // bound to nothing there.
    editor_->key(event);
    revealCaret();
}

void TextField::type(std::string_view typed) {
    editor_->insert(decodeUtf8(typed));
    revealCaret();
}

void TextField::shortcut(int keyCode, Window& window) {
    const std::u32string selected = editor_->selectedText();
    if ((keyCode == 'C' || keyCode == 'X') && !selected.empty()) {
        window.setClipboard(encodeUtf8(selected));
    }
    if (keyCode == 'X') {
        editor_->deleteSelection();
    } else if (keyCode == 'V') {
        type(window.clipboard());
    } else if (keyCode == 'A') {
        editor_->selectAll();
    }
}

void TextField::revealCaret() {
    const auto follow = [](double scroll, double caret, double room) {
        // Moves the view only as far as needed. With a room of 97, a caret at 120 turns scroll 0
        // into 23, and a caret at 30 turns scroll 50 into 30. A negative room would put the lower
        // bound of clamp above its upper one, hence the max.
        return std::clamp(scroll, caret - std::max(room, 0.0), caret);
    };
    const Point caret = editor_->places()[editor_->caret()];
    scroll_.x = follow(scroll_.x, caret.x, size_.width - PADDING - CARET_WIDTH);
    scroll_.y = follow(scroll_.y, caret.y, size_.height - inset_.y - TextEditor::LINE_HEIGHT);
    sinceEdit_ = 0;
}

void TextField::paint(Canvas& canvas, const DrawState& state) const {
    const Point origin = inset_ - scroll_;
    const std::vector<Point> places = editor_->places();
    const std::u32string& text = editor_->text();
    const auto column = [&](std::size_t index, double width) {
        const Point at = origin + places[index];
        return Rect{at.x, at.y - CARET_RISE, width, TextEditor::LINE_HEIGHT};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (focused_ && editor_->isSelected(i)) {
            fill(canvas, state, column(i, editor_->widthOf(text[i])), SELECTION_COLOUR);
        }
        if (const Glyph* glyph = editor_->glyphOf(text[i])) {
            const Point offset{static_cast<double>(glyph->xOffset), static_cast<double>(glyph->yOffset)};
            paintPicture(canvas, state, glyph->picture, origin + places[i] + offset, colour_);
        }
    }
    // Shown in the first half of each second: at 0.3 and 1.2, but not at 0.7.
    if (focused_ && std::fmod(sinceEdit_, BLINK_SECONDS) < BLINK_SECONDS / 2) {
        fill(canvas, state, column(editor_->caret(), CARET_WIDTH), colour_);
    }
}

} // namespace nl
