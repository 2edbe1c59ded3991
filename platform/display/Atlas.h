#pragma once

#include "platform/display/Picture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

struct XmlElement;

/// The named pictures of one sheet.
class Atlas {
public:
    Atlas() = default;
    /// Reads a `TextureAtlas` element. Throws std::runtime_error when a picture lies outside the sheet.
    Atlas(const XmlElement& description, const Picture& sheet);

    /// Null when there is none of that name.
    const Picture* find(std::string_view name) const;

    /// The pictures whose names begin with `prefix`, in name order.
    std::vector<Picture> sequence(std::string_view prefix) const;

private:
    std::map<std::string, Picture, std::less<>> pictures_;
};

/// The part of a sheet that an element's `x`, `y`, `width` and `height` give. Throws when that lies outside it.
Picture partOfSheet(const Picture& sheet, const XmlElement& element);

} // namespace nl
