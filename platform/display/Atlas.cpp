/*
 * Cuts named pictures out of one sheet by the rectangles in an XML description and keeps them in a
 * map sorted by name, which sequence() relies on.
 */
#include "platform/display/Atlas.h"

#include "platform/xml/Xml.h"

#include <fmt/core.h>

namespace nl {

Picture partOfSheet(const Picture& sheet, const XmlElement& element) {
    const auto side = [&](std::string_view name) { return static_cast<double>(element.integer(name)); };
    const Rect area{side("x"), side("y"), side("width"), side("height")};
    if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.right() > sheet.width() ||
        area.bottom() > sheet.height()) {
        throw std::runtime_error(fmt::format("the {} at {}, {} lies outside the image", element.name, area.x, area.y));
    }
    return sheet.part(area);
}

Atlas::Atlas(const XmlElement& description, const Picture& sheet) {
    for (const XmlElement& entry : description.children) {
        // The first of two entries with the same name wins.
        pictures_.try_emplace(entry.attribute("name"), partOfSheet(sheet, entry));
    }
}

const Picture* Atlas::find(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

std::vector<Picture> Atlas::sequence(std::string_view prefix) const {
    std::vector<Picture> frames;
    // Names that share a prefix are neighbours in the sorted map, so the walk stops at the first
    // that differs. The order is textual: walk10 comes before walk2.
    for (auto at = pictures_.lower_bound(prefix); at != pictures_.end() && at->first.starts_with(prefix); ++at) {
        frames.push_back(at->second);
    }
    return frames;
}

} // namespace nl
