#pragma once

#include "platform/display/Container.h"
#include "platform/display/DrawList.h"
#include "platform/input/Input.h"

#include <span>

namespace nl {

class Window;

/// The top of the display tree, where the platform hands its events to the program.
class StageRoot : public Container {
public:
    /// Once a step, after the timers and the animation clock.
    virtual void update() {}
    /// Every finger now on the screen, at the start of a frame after some changed, or sooner before a key, the wheel or
    /// activation that came after them. Those that changed together come together, each finger changing once an event.
    virtual void touch(std::span<const Touch> /*touches*/) {}
    virtual void keyDown(const KeyEvent& /*event*/) {}
    virtual void keyUp(const KeyEvent& /*event*/) {}
    /// Positive away from the user.
    virtual void wheel(int /*notches*/) {}
    /// The application has come to the front, or left it. No steps run in between.
    virtual void activate() {}
    virtual void deactivate() {}

private:
    bool isRoot() const final { return true; }
};

/// A repeating timer. It stops when its last owner lets go of it.
struct Timer {
    int period = 1;
    int stepsLeft = 1;
    std::function<void()> tick;
};

/// The display engine: it steps the timers, the animation clock and the root on one fixed clock, and draws the tree.
class Stage {
public:
    Stage(Window& window, bool multitouch);
    ~Stage();

    void setRoot(std::shared_ptr<StageRoot> root);
    StageRoot& root() const { return *root_; }
    Window& window() const { return window_; }
    Input& input() { return input_; }

    [[nodiscard]] std::shared_ptr<Timer> every(double seconds, std::function<void()> tick);

    /// One frame of the program, without drawing it. It begins with the touches that came since the last.
    void step();
    /// One step of the timers alone, which go on while the application is in the background.
    void stepTimers();

    /// Lays the tree out at device resolution, ready for the renderer.
    const DrawList& batch();
    void present();
    /// Has the renderer warm up every way of drawing over the frames shown from now on (`Renderer::warmUp`).
    void warmUpDrawing() { warmUpWanted_ = true; }

    /// What `present` would show.
    Bitmap captureScreen();
    /// An area of a node's own space, `scale` pixels a unit, over `background`.
    Bitmap capture(const Node& node, const Rect& area, Pixel background = {}, double scale = 1);

private:
    void advanceAnimations();

    Window& window_;
    Input input_;
    std::shared_ptr<StageRoot> root_ = std::make_shared<StageRoot>();
    std::vector<std::weak_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Node>> animated_;
    DrawList drawList_;
    /// Kept until a frame is shown, so that a window that draws nothing never starts its renderer for it.
    bool warmUpWanted_ = false;
};

} // namespace nl
