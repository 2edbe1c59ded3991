#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Canvas.h"

#include <compare>
#include <memory>
#include <vector>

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

    /// Drops every texture, as a lost device has done already. Each is uploaded again when it is next drawn. The ways
    /// of drawing are warmed up again too, if they had been.
    void forgetTextures();

    /// A way of drawing for which the GPU's driver builds a program of its own, the first time that something is drawn
    /// that way. Plain quads are drawn from a white texture, and no texture has a side that is a power of two, which
    /// would take other programs, so every way is textured and has none; the two are told apart so that this shows.
    struct Way {
        bool offscreen = false;
        bool textured = true;
        bool smooth = false;
        Blend blend = Blend::Normal;
        bool sideOfPowerOfTwo = false;

        auto operator<=>(const Way&) const = default;
        /// Every way in which the renderer draws.
        static std::vector<Way> all();
    };

    /// Draws once in every way, one way each time a frame is shown from now on, out of sight, so that the driver has
    /// built its programs before a screen first needs them. Building one can take several frames' time.
    void warmUp();
    bool warmingUp() const;
    /// The ways in which frames and captures have drawn, and those that the warm-up has drawn, without repeats.
    std::vector<Way> waysDrawn() const;
    std::vector<Way> waysWarmedUp() const;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

} // namespace nl
