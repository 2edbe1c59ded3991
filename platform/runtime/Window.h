#pragma once

#include <memory>
#include <string>

namespace nl {

class Renderer;

/// The program's one window, with the desktop's services that come with it.
class Window {
public:
    enum class Mode {
        Windowed,
        /// Takes the desktop's size in place of the one asked for.
        Fullscreen,
        /// Draws with the real renderer but shows nothing, and starts it only once something is drawn.
        Offscreen,
    };

    /// Throws std::runtime_error when there is no display to open it on.
    Window(std::string title, int width, int height, Mode mode);
    ~Window();

    int width() const { return width_; }
    int height() const { return height_; }
    Renderer& renderer();

    void keepAwake();
    /// Whether typing arrives as text; on a touch device this also raises the keyboard.
    void acceptText(bool accept);
    std::string clipboard();
    void setClipboard(const std::string& text);

    /// Opens a web address in the system's browser. An offscreen window only notes it.
    void openUrl(const std::string& url);
    const std::string& lastUrl() const { return lastUrl_; }

    /// A message box over the window, when that can be seen.
    void showError(const std::string& message);

private:
    struct Native;
    Native& native();

    std::string title_;
    int width_;
    int height_;
    Mode mode_;
    std::string lastUrl_;
    std::unique_ptr<Native> native_;
};

} // namespace nl
