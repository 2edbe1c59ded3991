#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace nl {

class Container;

/// Each wild species' haiku, whose lines lie in chests as fragments. A fragment's id is as in "LEAFISH_0".
struct Poem {
    static constexpr std::size_t LINES = 3;
    static constexpr int TAG_WIDTH = 192;

    /// By species id.
    static const std::map<std::string_view, std::array<std::string_view, LINES>> POEMS;

    static std::string fragment(std::string_view species, std::size_t index);
    /// The fragment's words; empty for an id that names none.
    static std::string_view line(std::string_view fragmentId);

    /// A new paper tag with the fragment's line on it.
    static std::shared_ptr<Container> tag(std::string_view fragmentId, double x = 0, double y = 0, double opacity = 1);
};

} // namespace nl
