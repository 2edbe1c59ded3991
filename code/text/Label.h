#pragma once

#include "code/text/CharData.h"
#include "platform/display/Node.h"

#include <string_view>
#include <vector>

namespace nl {

class BitmapFont;

/// A block of text in a bitmap font. It wraps at spaces; what stands between "{" and "}" takes its second colour.
class Label : public Node {
public:
    static constexpr std::string_view FONT_STANDARD = "VeyrholmFont";
    static constexpr std::string_view FONT_DIVINE = "ViduroVezovIrezu";
    static constexpr std::string_view FONT_DIVINE_DOTLESS = "ViduroVezovIrezu2";
    static constexpr std::string_view FONT_TITLE = "TitleFont";

    /// A centred block is shifted as a whole, by its widest line.
    enum class Align { Left, Centre };
    static constexpr Align ALIGN_LEFT = Align::Left;
    static constexpr Align ALIGN_CENTRE = Align::Centre;

    /// Written `{plain}` or `{plain, highlight}`; a plain colour alone will do as well.
    struct Colours {
        Rgb plain;
        Rgb highlight;

        constexpr Colours(Rgb plainText, Rgb highlighted = 0x000000) : plain(plainText), highlight(highlighted) {}
    };

    /// Of the last text that was not empty.
    int textWidth = 0;
    int textHeight = 0;

    Label(std::string_view text, double atX, double atY, double fieldWidth, Colours colours,
          std::string_view font = FONT_STANDARD, int lineSpacing = 2, Align align = ALIGN_LEFT);

    const std::string& text() const { return text_; }
    /// Where the text wraps.
    int fieldWidth() const { return fieldWidth_; }
    const std::vector<CharData>& glyphs() const { return glyphs_; }
    void change(std::string_view text);

    Rect contentBounds() const override;
    void paint(Canvas& canvas, const DrawState& state) const override;

private:
    const BitmapFont& font_;
    int lineHeight_;
    int lineSpacing_;
    int fieldWidth_;
    double anchorX_;
    Align align_;
    Colours colours_;
    std::string text_;
    std::vector<CharData> glyphs_;
};

} // namespace nl
