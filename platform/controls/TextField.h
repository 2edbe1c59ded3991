#pragma once

#include "platform/display/Node.h"
#include "platform/input/Events.h"

#include <string_view>

namespace nl {

class BitmapFont;
class TextEditor;
class Window;

/// A place to type, with a caret, a selection and the clipboard. It draws no box of its own.
///
/// A touch on it gives it the keyboard and never reaches the program; a touch anywhere else takes the keyboard back.
class TextField : public Node {
public:
    struct Style {
        Rgb colour = 0x333333;
        /// Several lines wrap at the field's width; one line scrolls sideways.
        bool multiline = false;
        /// In code points.
        int maxLength = 10000;
    };

    /// Cleared, touches pass it by.
    bool editable = true;

    /// `area` is in the parent's space. The font must outlive the field.
    TextField(const Rect& area, const BitmapFont& font, const Style& style, std::string_view initial = "");
    ~TextField() override;

    std::string text() const;
    void setText(std::string_view text);

    /// These four are `Input`'s.
    void setFocused(bool focused);
    void pointAt(Point onScreen, bool extendSelection);
    void keyDown(const KeyEvent& event, Window& window);
    void type(std::string_view typed);

    Rect contentBounds() const override { return size_; }
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool animated() const override { return focused_; }
    void advance(double seconds) override { sinceEdit_ += seconds; }

private:
    void shortcut(int keyCode, Window& window);
    void revealCaret();

    Rect size_;
    Rgb colour_;
    std::unique_ptr<TextEditor> editor_;
    /// Where the first line's glyphs begin.
    Point inset_;
    Point scroll_;
    bool focused_ = false;
    double sinceEdit_ = 0;
};

} // namespace nl
