#pragma once

#include "platform/display/Image.h"

#include <string_view>

namespace nl {

/// Pictures from the GUI atlas, by name.
class Assets {
public:
    static constexpr std::string_view GUI_ATLAS = "guiSS";

    static Picture guiPicture(std::string_view name);

    static std::shared_ptr<Image> guimg(std::string_view name, double x = 0, double y = 0, bool smoothing = false,
                                        Rgb tint = WHITE, bool screen = false, double opacity = 1);
};

} // namespace nl
