#pragma once

#include "platform/display/Bitmap.h"

#include <memory>

struct SDL_Window;

namespace nl {

class DrawList;

/// Turns draw lists into pixels on the GPU, and owns everything that lives there.
class Renderer {
public:
    /// Throws std::runtime_error when the window has no GPU renderer to offer.
    Renderer(SDL_Window* window, bool vsync);
    ~Renderer();

    /// Shows a frame that was laid out for a screen of that size, centred in the window.
    void present(const DrawList& list, int width, int height);

    /// Draws off the screen, over `background`, and reads the pixels back.
    Bitmap capture(const DrawList& list, int width, int height, Pixel background);

    /// Drops every texture, as a lost device has done already. Each is uploaded again when it is next drawn.
    void forgetTextures();

private:
    class Device;
    std::unique_ptr<Device> device_;
};

} // namespace nl
