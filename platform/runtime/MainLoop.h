#pragma once

#include <chrono>

union SDL_Event;

namespace nl {

class Stage;

/// Runs a stage in real time: feeds it the window's events, steps it sixty times a second and draws it.
class MainLoop {
public:
    explicit MainLoop(Stage& stage) : stage_(stage) {}

    /// Returns when the window is closed.
    void run();

    /// Handles the events that are waiting. False once the window has been closed.
    bool pumpEvents();
    /// Runs the steps that are due and shows the frame; or else sleeps until there may be something to do.
    void advance();

private:
    using Time = std::chrono::steady_clock;

    int runDueSteps();
    void handle(const SDL_Event& event);
    void setActive(bool active);

    Stage& stage_;
    Time::time_point nextStep_ = Time::now();
    bool active_ = true;
    bool closed_ = false;
};

} // namespace nl
