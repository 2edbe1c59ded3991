/*
 * Turns an amount into a level from 0 to 7, which picks the face and sets both the pace and the
 * height of its bobbing.
 */
#include "code/battle/PotencyEmote.h"

#include "code/utils/Assets.h"
#include "platform/runtime/Numbers.h"

#include <array>

namespace nl {
namespace {

constexpr std::array THRESHOLDS{10, 20, 40, 80, 160, 320, 640};
constexpr double SLOWEST_BOB = 4;

// A threshold counts once it is met: 9 gives 0, 10 gives 1, 640 gives 7. THRESHOLDS must stay in
// ascending order.
int levelOf(int amount) {
    return static_cast<int>(std::ranges::upper_bound(THRESHOLDS, amount) - THRESHOLDS.begin());
}

} // namespace

PotencyEmote::PotencyEmote(int amount, Point box, bool above)
    : Container(box.x - 2, box.y + (above ? -24 : 35)), level(levelOf(amount)), restY_(y) {
    // The bubble's tail points at the box.
    add(Assets::guimg("emoteBubble", 0, above ? 29 : -3))->scaleY = above ? -1 : 1;
    add(Assets::guimg("scaleEmote" + std::to_string(level), 5, 5));
}

// Takes the current bob out again, so the answer is the same in whatever frame it is asked.
Rect PotencyEmote::area() const {
    Rect covered = bounds();
    covered.y += restY_ - y;
    return covered;
}

void PotencyEmote::update() {
    // In degrees a call: level 0 adds 4 and swings 1 pixel, level 7 adds 11 and swings 4.5.
    phase_ += SLOWEST_BOB + level;
    y = restY_ + std::sin(toRadians(phase_)) * (1 + level / 2.0);
}

} // namespace nl
