#pragma once

#include <string>
#include <string_view>

namespace nl {

/// A node's speaker string taken apart, as in "enki_0_1_0_R".
struct Speaker {
    /// With a side, the line is spoken by a large portrait there; with none, from a balloon.
    enum class Side { None, Left, Right };

    /// Empty for no speaker.
    std::string id;
    int variation = 0;
    /// A pose's number, or an animation's name.
    std::string pose = "0";
    int face = 0;
    Side side = Side::None;

    static Speaker parse(std::string_view text);
    std::string toString() const;
};

} // namespace nl
