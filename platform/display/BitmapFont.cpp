/*
 * Cuts every glyph's picture out of one shared sheet into a table keyed by code point, which then
 * answers all lookups. A missing code point is an ordinary result, a null glyph or a zero advance.
 */
#include "platform/display/BitmapFont.h"

#include "platform/display/Atlas.h"
#include "platform/xml/Xml.h"

namespace nl {

BitmapFont::BitmapFont(const XmlElement& description, const Picture& sheet) {
    for (const XmlElement& entry : description.children) {
        // Far beyond any real metric, and small enough that a line's sum cannot overflow.
        const auto metric = [&](std::string_view name) { return std::clamp(entry.integer(name), -255, 255); };
        // A code listed twice keeps its last entry, since the assignment overwrites the earlier
        // one.
        glyphs_[static_cast<char32_t>(entry.integer("code"))] = {partOfSheet(sheet, entry), metric("xOffset"),
                                                                 metric("yOffset"), metric("advance")};
    }
}

const Glyph* BitmapFont::glyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

int BitmapFont::advance(char32_t code) const {
    const Glyph* found = glyph(code);
    return found != nullptr ? found->advance : 0;
}

} // namespace nl
