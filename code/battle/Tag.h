#pragma once

#include "platform/display/Container.h"

#include <string_view>

namespace nl {

/// One line of text in a box that fits it, all in shades of one colour. Its origin is the middle of its top edge.
class Tag : public Container {
public:
    /// What stands in braces is drawn in `highlight`.
    Tag(std::string_view text, double boxHeight, Rgb colour, Rgb highlight);
};

} // namespace nl
