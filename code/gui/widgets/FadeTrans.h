#pragma once

#include "platform/display/Quad.h"

#include <functional>

namespace nl {

/// The black that a fade lays over everything. `Director::fade` makes these.
class FadeTrans : public Quad {
public:
    /// Opacity a frame. Each way takes 11, 20, 50, 100 and 200 frames.
    static constexpr double SPEED_FAST = 0.1;
    static constexpr double SPEED_MED = 0.05;
    static constexpr double SPEED_SLOW = 0.02;
    static constexpr double SPEED_VERY_SLOW = 0.01;
    static constexpr double SPEED_VERY_VERY_SLOW = 0.005;

    bool finished = false;

    FadeTrans(std::function<void()> action, double speed, bool musicToo);

    /// Whether the music falls and stops with it.
    bool silences() const { return silence_; }
    void update();

private:
    std::function<void()> action_;
    double speed_;
    bool silence_;
    int direction_ = 1;
};

} // namespace nl
