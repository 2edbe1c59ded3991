/*
 * Opens the SDL window and its renderer together, and passes the desktop's services through to
 * SDL. Everything native is made by one call to native(): from the constructor for a visible
 * window, or at first need for an offscreen one. Later calls reuse what it made.
 */
#include "platform/runtime/Window.h"

#include "platform/display/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Sdl.h"

#include <optional>

#ifdef __SANITIZE_ADDRESS__
// Once a graphics driver has been unloaded, whatever its globals held looks leaked. Under the sanitizer it stays.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace nl {

struct Window::Native {
    // Members are destroyed in reverse order, so the renderer goes before its window and the
    // window before the video subsystem.
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlHandle<SDL_Window> window;
    std::optional<Renderer> renderer;
};

Window::Window(std::string title, int width, int height, Mode mode)
    : title_(std::move(title)), width_(width), height_(height), mode_(mode) {
    if (mode != Mode::Offscreen) {
        native();
    }
}

// Defaulted here because the unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

Window::Native& Window::native() {
    if (native_) {
        return *native_;
    }
    // The mouse is made a finger in one place only, by us.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (mode_ == Mode::Offscreen) {
        // The override priority beats a driver chosen through the environment. The hint has to be
        // set before Native starts the video subsystem, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }

    // Held locally until complete: if a step below throws, native_ stays null and the next call
    // starts afresh.
    auto made = std::make_unique<Native>();
    if (SDL_DisplayMode desktop{}; mode_ == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width_ = desktop.w;
        height_ = desktop.h;
    }
    // SDL reads these attributes when it creates the window, so they come first.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | (mode_ == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    made->window = sdlChecked(
        SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, flags));
    made->renderer.emplace(made->window.get(), mode_ != Mode::Offscreen);
    SDL_StopTextInput();
    native_ = std::move(made);
    return *native_;
}

Renderer& Window::renderer() {
    return *native().renderer;
}

void Window::keepAwake() {
    if (native_) {
        SDL_DisableScreenSaver();
    }
}

void Window::acceptText(bool accept) {
    if (native_) {
        (accept ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

std::string Window::clipboard() {
    native();
    // The handle frees SDL's buffer at the end of the statement, after the returned string has
    // copied it.
    return sdlChecked(SDL_GetClipboardText()).get();
}

void Window::setClipboard(const std::string& text) {
    native();
    SDL_SetClipboardText(text.c_str());
}

void Window::openUrl(const std::string& url) {
    lastUrl_ = url;
    if (mode_ != Mode::Offscreen && SDL_OpenURL(url.c_str()) != 0) {
        Log::warn("Could not open {}: {}", url, SDL_GetError());
    }
}

void Window::showError(const std::string& message) {
    // The mode is tested first: a visible window has started video in its constructor, so there is
    // a driver name to compare.
    if (mode_ != Mode::Offscreen && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_.c_str(), message.c_str(), native().window.get());
    }
}

} // namespace nl
