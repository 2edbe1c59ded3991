#pragma once

#include "code/utils/Assets.h"
#include "platform/runtime/Numbers.h"

namespace nl {

/// A hand that points at its parent's origin from the left, and pokes at it.
class HandCursor : public Image {
public:
    HandCursor() : Image(Assets::guiPicture("handCursor"), REST_X) {}

    void update() {
        bounce_ = (bounce_ + 5) % 180;
        x = REST_X - REACH * std::sin(toRadians(bounce_));
    }

private:
    static constexpr double REST_X = -14;
    static constexpr double REACH = 4;

    int bounce_ = 0;
};

} // namespace nl
