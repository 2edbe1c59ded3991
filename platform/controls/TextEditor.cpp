/*
 * Keeps the text in text_ and leaves caret, selection and undo to stb_textedit, whose state is
 * state_. Keys, clicks and pastes go into the library, which calls back through the macros below:
 * rowLength() and widthOf() give it the layout, and splice() carries out its edits. places() lays
 * the text out with the same two methods, so what is drawn agrees with where a click lands.
 * Indices count code points throughout.
 */
#include "platform/controls/TextEditor.h"

#include "platform/display/BitmapFont.h"

#include <cstring>

// The library is configured by macros, and included once for its types and once for its code.
#define STB_TEXTEDIT_CHARTYPE char32_t
#define STB_TEXTEDIT_STRING nl::TextEditor
#include <stb/stb_textedit.h>

namespace {

// These bits are joined to a key code with |, so key codes must stay below 1 << 16.
constexpr int WITH_SHIFT = 1 << 16;
constexpr int WITH_CONTROL = 1 << 17;

void layOutRow(StbTexteditRow* row, const nl::TextEditor* editor, int first) {
    const std::size_t length = editor->rowLength(first);
    double width = 0;
    for (const char32_t code : editor->text().substr(first, length)) {
        width += editor->widthOf(code);
    }
    constexpr float HEIGHT = nl::TextEditor::LINE_HEIGHT;
    *row = {0, static_cast<float>(width), HEIGHT, 0, HEIGHT, static_cast<int>(length)};
}

} // namespace

// clang-format off
#define STB_TEXTEDIT_STRINGLEN(editor)                 static_cast<int>((editor)->text().size())
#define STB_TEXTEDIT_GETCHAR(editor, i)                (editor)->text()[i]
#define STB_TEXTEDIT_GETWIDTH(editor, first, i)        static_cast<float>((editor)->widthOf((editor)->text()[(first) + (i)]))
#define STB_TEXTEDIT_LAYOUTROW(row, editor, first)     layOutRow(row, editor, first)
#define STB_TEXTEDIT_DELETECHARS(editor, at, n)        (editor)->splice(at, n, {})
// The comma yields true, which tells the library that the insertion succeeded.
#define STB_TEXTEDIT_INSERTCHARS(editor, at, codes, n) ((editor)->splice(at, 0, std::u32string_view(codes, n)), true)
// No key produces text here; characters arrive through insert() instead.
#define STB_TEXTEDIT_KEYTOTEXT(key)                    (-1)
#define STB_TEXTEDIT_IS_SPACE(code)                    ((code) == ' ' || (code) == '\n')
#define STB_TEXTEDIT_NEWLINE     '\n'
#define STB_TEXTEDIT_K_SHIFT     WITH_SHIFT
#define STB_TEXTEDIT_K_LEFT      nl::KeyCode::LEFT
#define STB_TEXTEDIT_K_RIGHT     nl::KeyCode::RIGHT
#define STB_TEXTEDIT_K_UP        nl::KeyCode::UP
#define STB_TEXTEDIT_K_DOWN      nl::KeyCode::DOWN
#define STB_TEXTEDIT_K_PGUP      (nl::KeyCode::UP | WITH_CONTROL)
#define STB_TEXTEDIT_K_PGDOWN    (nl::KeyCode::DOWN | WITH_CONTROL)
#define STB_TEXTEDIT_K_WORDLEFT  (nl::KeyCode::LEFT | WITH_CONTROL)
#define STB_TEXTEDIT_K_WORDRIGHT (nl::KeyCode::RIGHT | WITH_CONTROL)
#define STB_TEXTEDIT_K_LINESTART nl::KeyCode::HOME
#define STB_TEXTEDIT_K_LINEEND   nl::KeyCode::END
#define STB_TEXTEDIT_K_TEXTSTART (nl::KeyCode::HOME | WITH_CONTROL)
#define STB_TEXTEDIT_K_TEXTEND   (nl::KeyCode::END | WITH_CONTROL)
#define STB_TEXTEDIT_K_DELETE    nl::KeyCode::DELETE
#define STB_TEXTEDIT_K_BACKSPACE nl::KeyCode::BACKSPACE
#define STB_TEXTEDIT_K_UNDO      (nl::KeyCode::Z | WITH_CONTROL)
#define STB_TEXTEDIT_K_REDO      (nl::KeyCode::Y | WITH_CONTROL)
// clang-format on
#define STB_TEXTEDIT_IMPLEMENTATION
#include <stb/stb_textedit.h>

namespace nl {

struct TextEditor::State : STB_TexteditState {
    std::size_t selectionFirst() const { return std::min(select_start, select_end); }
    std::size_t selectionLength() const { return std::abs(select_end - select_start); }
};

TextEditor::TextEditor(const BitmapFont& font, double wrapWidth, int maxLength)
    : font_(font), wrapWidth_(wrapWidth), maxLength_(maxLength), state_(std::make_unique<State>()) {
    setText({});
}

TextEditor::~TextEditor() = default;

void TextEditor::setText(std::u32string text) {
    text_ = std::move(text);
    // This clears selection and history and puts the caret at 0, so the caret can move to the end
    // only afterwards.
    stb_textedit_initialize_state(state_.get(), wrapWidth_ == ONE_LINE ? 1 : 0);
    state_->cursor = static_cast<int>(text_.size());
}

void TextEditor::insert(std::u32string typed) {
    std::erase_if(typed, [&](char32_t code) { return code < ' ' && (code != '\n' || wrapWidth_ == ONE_LINE); });
    // The selection is about to be replaced, so it does not count: with a limit of 10 and 8
    // characters, 3 of them selected, 5 are kept and 5 may come in. setText() does not apply the
    // limit, so kept can exceed it; the inner min then leaves room for 0 instead of wrapping
    // around.
    const std::size_t kept = text_.size() - state_->selectionLength();
    typed.resize(std::min(typed.size(), maxLength_ - std::min(kept, maxLength_)));
    if (!typed.empty()) {
        stb_textedit_paste(this, state_.get(), typed.data(), static_cast<int>(typed.size()));
    }
}

void TextEditor::key(const KeyEvent& event) {
    if (event.keyCode == KeyCode::ENTER) {
        // Taking Enter through insert() applies the limit and drops the break in a one-line field.
        insert(U"\n");
        return;
    }
    stb_textedit_key(this, state_.get(),
                     event.keyCode | (event.shift ? WITH_SHIFT : 0) | (event.control ? WITH_CONTROL : 0));
    stb_textedit_clamp(this, state_.get());
}

void TextEditor::pointAt(Point point, bool extendSelection) {
    const auto place = extendSelection ? stb_textedit_drag : stb_textedit_click;
    // The library would take a point above the first row as the start of the text; raised to 0, it
    // still picks a column.
    place(this, state_.get(), static_cast<float>(point.x), static_cast<float>(std::max(point.y, 0.0)));
}

void TextEditor::selectAll() {
    state_->select_start = 0;
    state_->select_end = state_->cursor = static_cast<int>(text_.size());
}

void TextEditor::deleteSelection() {
    // Cutting through the library records the deletion for undo.
    stb_textedit_cut(this, state_.get());
}

bool TextEditor::isSelected(std::size_t index) const {
    return index >= state_->selectionFirst() && index < state_->selectionFirst() + state_->selectionLength();
}

std::u32string TextEditor::selectedText() const {
    return state_->selectionLength() == 0 ? U"" : text_.substr(state_->selectionFirst(), state_->selectionLength());
}

std::size_t TextEditor::caret() const {
    return state_->cursor;
}

std::vector<Point> TextEditor::places() const {
    std::vector<Point> result;
    Point pen;
    while (result.size() < text_.size()) {
        for (const char32_t code : std::u32string_view(text_).substr(result.size(), rowLength(result.size()))) {
            result.push_back(pen);
            pen.x += widthOf(code);
        }
        // A closing line break opens an empty row: "ab\n" gives four places, the last at x 0, y
        // 10.
        if (result.size() < text_.size() || text_.back() == '\n') {
            pen = {0, pen.y + LINE_HEIGHT};
        }
    }
    result.push_back(pen);
    return result;
}

const Glyph* TextEditor::glyphOf(char32_t code) const {
    const Glyph* own = font_.glyph(code);
    // A line break that has no glyph stays null, and so invisible and of width 0.
    return own != nullptr || code == '\n' ? own : font_.glyph('?');
}

double TextEditor::widthOf(char32_t code) const {
    const Glyph* glyph = glyphOf(code);
    return glyph != nullptr ? glyph->advance : 0;
}

// Counts the characters of the row that starts at first, including the space or line break that
// ends it. With a wrap width of 30 and characters 10 wide, "ab cde" overflows at c, where the
// width reaches 40, and the row is the 3 characters up to and including the space.
std::size_t TextEditor::rowLength(std::size_t first) const {
    double width = 0;
    std::size_t toLastSpace = 0;
    for (std::size_t length = 0; first + length < text_.size(); ++length) {
        const char32_t code = text_[first + length];
        width += widthOf(code);
        if (code == '\n') {
            return length + 1;
        }
        if (code == ' ') {
            toLastSpace = length + 1;
        } else if (width > wrapWidth_ && length > 0) {
            // A word wider than the row is cut where it overflows. The length > 0 test gives a row
            // at least one character, however wide, without which places() would never end.
            return toLastSpace > 0 ? toLastSpace : length;
        }
    }
    return text_.size() - first;
}

void TextEditor::splice(int at, int removed, std::u32string_view inserted) {
    text_.replace(at, removed, inserted);
}

} // namespace nl
