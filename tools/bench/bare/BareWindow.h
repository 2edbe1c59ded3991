#pragma once

#include <memory>

namespace nl {

/// The least that SDL can do at the benchmark's size, with none of our own display code: the yardstick for the game.
class BareWindow {
public:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    /// Throws std::runtime_error when it cannot be opened.
    BareWindow();
    ~BareWindow();

    /// Each returns when the frame is drawn.
    void showBlank();
    void showTiles();

    /// Waits for the GPU to draw all that this thread last gave it, in whichever window.
    static void finishDrawing();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace nl
