#pragma once

#include <string_view>

namespace nl {

struct PngSize {
    int width = 0;
    int height = 0;
};

/// Checks that a PNG file is whole, by its checksums, and not too large, at a small part of the cost of decoding it.
/// Throws std::runtime_error with the reason.
PngSize checkPng(std::string_view bytes);

} // namespace nl
