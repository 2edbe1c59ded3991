#pragma once

#include "platform/display/Stage.h"
#include "platform/runtime/Window.h"

#include <gmock/gmock.h>

namespace nl {

/// A small stage on the real renderer, with no game on it.
class StageTest : public testing::Test {
protected:
    Window window{"Test", 64, 32, Window::Mode::Offscreen};
    Stage stage{window, true};

    StageRoot& root() { return stage.root(); }
    Rgb shownAt(int x, int y) { return stage.captureScreen().at(x, y).rgb(); }
};

/// GPUs round differently.
MATCHER_P(IsAbout, colour, "") {
    const Pixel a = Pixel::opaque(arg);
    const Pixel b = Pixel::opaque(colour);
    *result_listener << "which is " << std::hex << arg;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 2;
}

} // namespace nl
