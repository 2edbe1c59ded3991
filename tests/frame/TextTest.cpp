/*
 * Lays out text and compares the result with small drawings in letters, then checks a real label's
 * position, size and drawing batches. With cells one pixel wide, a width in the table is simply a
 * number of characters.
 */
#include "code/text/Label.h"
#include "code/text/TextLayout.h"
#include "platform/display/BitmapFont.h"
#include "platform/xml/Xml.h"
#include "tests/frame/RecordingScreen.h"

namespace nl {
namespace {

/// Sets a text in a font of one-pixel cells and draws it, with highlighted letters as capitals and "/" between rows.
std::string set(std::string_view text, int width) {
    XmlElement description("font");
    for (const char code : std::string_view(" !abcdefg")) {
        description.add(XmlElement("glyph")).set("code", code).set("advance", 1);
    }
    const TextLayout layout = TextLayout::of(text, BitmapFont(description, {}), width, 1);
    std::vector<std::string> rows(layout.lines);
    for (const CharData& glyph : layout.glyphs) {
        // Padding up to the glyph's x makes gaps show as spaces; glyphs must come from left to
        // right, or a row would be cut short.
        rows[glyph.y].resize(glyph.x, ' ');
        rows[glyph.y] += static_cast<char>(glyph.colour == 1 ? std::toupper(static_cast<int>(glyph.code)) : glyph.code);
    }
    std::string drawn;
    for (const std::string& row : rows) {
        drawn += row + '/';
    }
    return drawn + std::to_string(layout.width);
}

TEST(TextLayout, WrapsBreaksAndHighlights) {
    // The number after the last slash is the layout's width. Braces take no room, and a highlight
    // carries over a line break. The space at a break still counts, so "ab cd " is 6 wide.
    // Characters without a glyph vanish, "\r" and "\n" each break a line, and a word too long for
    // the width is split with at least one letter to a row.
    for (const auto& [text, width, drawn] : {
             std::tuple{"a {bc} d", 9, "a BC d/6"},
             {"a} {b c", 9, "a B C/5"},
             {"ab cd efg", 8, "ab cd/efg/6"},
             {"{ab cd}!", 5, "AB/CD!/3"},
             {"ab cézd", 4, "ab/cd/3"},
             {"a\r\nb", 9, "a//b/1"},
             {"ab    ", 3, "ab/6"},
             {"abcde", 2, "ab/cd/e/2"},
             {"ab", 0, "a/b/1"},
         }) {
        EXPECT_EQ(set(text, width), drawn) << text;
    }
}

TEST_F(BlankScreenTest, ALabelIsCentredMeasuredAndDrawnInOneCall) {
    const auto label = screen->make<Label>("Two {lines}\nof it", 10, 0, 101, Label::Colours(WHITE, 0xFF0000),
                                           Label::FONT_TITLE, 2, Label::ALIGN_CENTRE);
    EXPECT_EQ(label->x, 10 + (101 - label->textWidth) / 2.0);
    EXPECT_EQ(label->textHeight, 13 + 11);
    EXPECT_EQ(game().stage().batch().batches().size(), 1U);

    label->change("");
    EXPECT_TRUE(game().stage().batch().batches().empty());
    // Emptying the label leaves its height as it was for two lines.
    EXPECT_EQ(label->textHeight, 13 + 11);
}

} // namespace
} // namespace nl
