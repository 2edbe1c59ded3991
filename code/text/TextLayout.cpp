/*
 * Sets a text in lines in one pass that can step back. Each letter is laid at the pen; when one
 * would cross the field's edge, the state saved after the line's last space is restored, and
 * reading goes on from there on a new line. A wrapped word is thus read twice but kept once.
 */
#include "code/text/TextLayout.h"

#include "platform/display/BitmapFont.h"
#include "platform/runtime/Strings.h"

#include <optional>

namespace nl {
namespace {

class Typesetter {
public:
    Typesetter(const BitmapFont& font, int fieldWidth, int lineStep)
        : font_(font), fieldWidth_(fieldWidth), lineStep_(lineStep) {}

    TextLayout set(std::u32string_view text) {
        while (now_.read < text.size()) {
            take(text[now_.read++]);
        }
        // The last line ends without `breakLine`, so its width is counted here.
        layout_.width = std::max(layout_.width, now_.pen);
        return std::move(layout_);
    }

private:
    /// All that a wrap must wind back.
    struct Progress {
        std::size_t read = 0;
        std::size_t laid = 0;
        int pen = 0;
        std::size_t colour = 0;
    };

    void take(char32_t code) {
        if (code == '{' || code == '}') {
            now_.colour = code == '{' ? 1 : 0;
        } else if (code == ' ') {
            now_.pen += font_.advance(code);
            afterSpace_ = now_;
        } else if (code == '\n' || code == '\r') {
            breakLine();
        } else if (const Glyph* glyph = font_.glyph(code)) {
            lay(code, *glyph);
        }
    }

    void lay(char32_t code, const Glyph& glyph) {
        if (now_.pen + glyph.advance > fieldWidth_ && afterSpace_) {
            now_ = *afterSpace_;
            layout_.glyphs.resize(now_.laid);
            breakLine();
            return;
        }
        // A word wider than the field is cut where it must be, and loses no letter.
        if (now_.pen + glyph.advance > fieldWidth_ && now_.pen > 0) {
            breakLine();
        }
        const int top = (layout_.lines - 1) * lineStep_;
        layout_.glyphs.push_back({code, now_.pen + glyph.xOffset, top + glyph.yOffset, now_.colour});
        ++now_.laid;
        now_.pen += glyph.advance;
    }

    void breakLine() {
        layout_.width = std::max(layout_.width, now_.pen);
        ++layout_.lines;
        now_.pen = 0;
        // Without this, a word wider than the field would wind back to the same space for ever.
        afterSpace_.reset();
    }

    const BitmapFont& font_;
    int fieldWidth_;
    int lineStep_;
    TextLayout layout_;
    Progress now_;
    std::optional<Progress> afterSpace_;
};

} // namespace

TextLayout TextLayout::of(std::string_view text, const BitmapFont& font, int fieldWidth, int lineStep) {
    return Typesetter(font, fieldWidth, lineStep).set(decodeUtf8(text));
}

} // namespace nl
