/*
 * Converts colours between packed RGB, separate channels and hue, saturation and value, and builds
 * shades from them. `alter` goes to the last of these and back, rounding on the way, while
 * `blendedTone` and `multiply` work on the channels directly. Mixed results go through `rgb2hex`,
 * which clamps each channel to 0 to 255 so that none spills into its neighbour.
 */
#include "code/utils/Colour.h"

#include "platform/runtime/Numbers.h"

namespace nl {

Colour::Triple Colour::hex2rgb(Rgb hex) {
    return {static_cast<int>(hex >> 16 & 255), static_cast<int>(hex >> 8 & 255), static_cast<int>(hex & 255)};
}

Rgb Colour::rgb2hex(double r, double g, double b) {
    const auto channel = [](double value) { return static_cast<Rgb>(std::clamp(toInt(value), 0, 255)); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

Colour::Triple Colour::rgb2hsv(int r, int g, int b) {
    const double max = std::max({r, g, b});
    const double range = max - std::min({r, g, b});
    // A grey has no hue, and the formulas below would divide by zero.
    if (range == 0) {
        return {0, 0, roundToInt(max / 255 * 100)};
    }
    // Adding 360 keeps the hue from going negative when blue exceeds green: 255, 0, 51 gives -12 +
    // 360 = 348.
    const double hue = max == r   ? std::fmod(60 * (g - b) / range + 360, 360)
                       : max == g ? 60 * (b - r) / range + 120
                                  : 60 * (r - g) / range + 240;
    return {roundToInt(hue), roundToInt(range / max * 100), roundToInt(max / 255 * 100)};
}

Colour::Triple Colour::hsv2rgb(double h, double s, double v) {
    const double saturation = s / 100;
    const double value = v / 100;
    const double sector = std::floor(h / 60);
    const double within = h / 60 - sector;
    const int full = roundToInt(value * 255);
    const int low = roundToInt(value * (1 - saturation) * 255);
    const int falling = roundToInt(value * (1 - within * saturation) * 255);
    const int rising = roundToInt(value * (1 - (1 - within) * saturation) * 255);
    // A hue of 360, which rounding can produce, is sector 6 and wraps to 0.
    switch (toInt(sector) % 6) {
    case 0: return {full, rising, low};
    case 1: return {falling, full, low};
    case 2: return {low, full, rising};
    case 3: return {low, falling, full};
    case 4: return {rising, low, full};
    default: return {full, low, falling};
    }
}

Rgb Colour::alter(Rgb hex, double factor, Component component) {
    const Triple rgb = hex2rgb(hex);
    const Triple hsv = rgb2hsv(rgb[0], rgb[1], rgb[2]);
    const auto altered = [&](Component which) {
        const double value = hsv[static_cast<std::size_t>(which)];
        return which == component ? std::min(value * factor, 100.0) : value;
    };
    const auto [r, g, b] = hsv2rgb(altered(Component::Hue), altered(Component::Saturation), altered(Component::Value));
    return rgb2hex(r, g, b);
}

Rgb Colour::blendedTone(std::span<const Rgb> tones, double n) {
    // Written as `!(n > 0)` so that NaN takes the first tone too.
    if (tones.size() == 1 || !(n > 0)) {
        return tones.front();
    }
    n = std::min(n, 1.0);
    const auto gaps = static_cast<double>(tones.size() - 1);
    const Triple left = hex2rgb(tones[toInt(std::floor(n * gaps))]);
    const Triple right = hex2rgb(tones[toInt(std::ceil(n * gaps))]);
    // How far `n` lies between its two tones. With three tones and n = 0.75, `gaps` is 2, the
    // tones are those at 1 and 2, and the ratio is 0.25 / 0.5 = 0.5.
    const double ratio = std::fmod(n, 1 / gaps) / (1 / gaps);
    const auto mixed = [&](std::size_t i) { return left[i] * (1 - ratio) + right[i] * ratio; };
    return rgb2hex(mixed(0), mixed(1), mixed(2));
}

Rgb Colour::multiply(Rgb a, Rgb b) {
    const Triple left = hex2rgb(a);
    const Triple right = hex2rgb(b);
    // Dividing by 255 makes white leave the other colour as it was.
    const auto product = [&](std::size_t i) { return left[i] * right[i] / 255.0; };
    return rgb2hex(product(0), product(1), product(2));
}

Rgb Colour::fromDigits(std::string_view digits) {
    return static_cast<Rgb>(parseInt("0x" + std::string(digits))) & WHITE;
}

} // namespace nl
