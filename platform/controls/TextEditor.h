#pragma once

#include "platform/input/Events.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace nl {

class BitmapFont;
struct Glyph;

/// The text of a text field, its layout, and its caret, selection and undo history.
class TextEditor {
public:
    static constexpr double LINE_HEIGHT = 10;
    /// The wrap width of a field that takes no line breaks.
    static constexpr double ONE_LINE = std::numeric_limits<double>::infinity();

    TextEditor(const BitmapFont& font, double wrapWidth, int maxLength);
    ~TextEditor();

    const std::u32string& text() const { return text_; }
    /// Puts the caret at the end and forgets the history.
    void setText(std::u32string text);

    /// Replaces the selection with as much of `typed` as is allowed and fits.
    void insert(std::u32string typed);
    void key(const KeyEvent& event);
    void pointAt(Point point, bool extendSelection);

    void selectAll();
    void deleteSelection();
    bool isSelected(std::size_t index) const;
    std::u32string selectedText() const;
    std::size_t caret() const;

    /// Where each character starts, and lastly where one more would.
    std::vector<Point> places() const;
    /// A question mark stands in for what the font lacks, so that everything typed can be seen and deleted.
    const Glyph* glyphOf(char32_t code) const;
    double widthOf(char32_t code) const;

    /// The editing library's view of the text.
    std::size_t rowLength(std::size_t first) const;
    void splice(int at, int removed, std::u32string_view inserted);

private:
    struct State;

    const BitmapFont& font_;
    double wrapWidth_;
    std::size_t maxLength_;
    std::u32string text_;
    std::unique_ptr<State> state_;
};

} // namespace nl
