#pragma once

#include "platform/display/Geometry.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace nl {

/// Colour maths. The rounding is part of the game's look: pop-ups, hearts and particles all take their shades from it.
class Colour {
public:
    using Triple = std::array<int, 3>;
    enum class Component { Hue, Saturation, Value };

    static Triple hex2rgb(Rgb hex);
    static Rgb rgb2hex(double r, double g, double b);

    /// Hue in degrees, saturation and value in percent, each rounded.
    static Triple rgb2hsv(int r, int g, int b);
    static Triple hsv2rgb(double h, double s, double v);

    /// Multiplies one component of the colour, up to 100.
    static Rgb alter(Rgb hex, double factor, Component component = Component::Value);
    static Rgb darken(Rgb hex, double amount) { return alter(hex, 1 - amount); }
    static Rgb resaturate(Rgb hex, double factor) { return alter(hex, factor, Component::Saturation); }

    /// The colour at `n`, from 0 to 1, along a list of tones that is not empty.
    static Rgb blendedTone(std::span<const Rgb> tones, double n);
    static Rgb blendedTone(std::initializer_list<Rgb> tones, double n) {
        return blendedTone(std::span(tones.begin(), tones.size()), n);
    }

    static Rgb multiply(Rgb a, Rgb b);

    /// Reads hexadecimal digits with no prefix, as in "ffdd00". Anything else is black.
    static Rgb fromDigits(std::string_view digits);
};

} // namespace nl
