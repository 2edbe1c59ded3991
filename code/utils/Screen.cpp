/*
 * Fits the game's logical size to the device and prepares the maker's address. `measure` takes a
 * scale from the table of known devices or, failing that, from the height, and divides the
 * device's pixels by it. `makerAddress` trims the text for display, while `visitMe` opens it
 * whole.
 */
#include "code/utils/Screen.h"

#include "code/gui/widgets/Director.h"
#include "code/utils/BuildSettings.h"
#include "platform/runtime/Window.h"

#include <array>

namespace nl {
namespace {

struct KnownDevice {
    int width;
    int height;
    int scale;
};

constexpr std::array<KnownDevice, 5> KNOWN_DEVICES{{
    {.width = 800, .height = 480, .scale = 2},
    {.width = 1024, .height = 600, .scale = 2},
    {.width = 1280, .height = 720, .scale = 2},
    {.width = 1280, .height = 800, .scale = 2},
    {.width = 1334, .height = 750, .scale = 3},
}};

int scaleFor(int width, int height) {
    constexpr int UNSCALED_HEIGHT = 400;
    constexpr int HEIGHT_PER_STEP = 300;
    for (const KnownDevice& device : KNOWN_DEVICES) {
        if (device.width == width && device.height == height) {
            return device.scale;
        }
    }
    // One step more for each 300 pixels begun above 400: a height of 1080 gives 1 + (680 + 299) /
    // 300 = 4. By this, 1280 by 720 would get 3, where the table says 2.
    return 1 + (std::max(height - UNSCALED_HEIGHT, 0) + HEIGHT_PER_STEP - 1) / HEIGHT_PER_STEP;
}

} // namespace

void Screen::measure(int width, int height) {
    SCREEN_W = width;
    SCREEN_H = height;
    SCALE = scaleFor(width, height);
    W = static_cast<double>(width) / SCALE;
    H = static_cast<double>(height) / SCALE;
}

std::string Screen::makerAddress() {
    constexpr std::string_view SCHEME_END = "://";
    std::string_view address = BuildSettings::MAKER_URL;
    if (const std::size_t scheme = address.find(SCHEME_END); scheme != std::string_view::npos) {
        address.remove_prefix(scheme + SCHEME_END.size());
    }
    // For nothing but slashes, npos + 1 wraps to 0 and leaves an empty text.
    return std::string(address.substr(0, address.find_last_not_of('/') + 1));
}

void Screen::visitMe() {
    Director::SELF->stage().window().openUrl(BuildSettings::MAKER_URL);
}

} // namespace nl
