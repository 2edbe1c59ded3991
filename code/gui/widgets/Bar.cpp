/*
 * Draws a gauge as a stretched bar between two end pictures, rebuilt whenever the value shown
 * changes. `update` is called with the target each frame and steps `current` towards it.
 */
#include "code/gui/widgets/Bar.h"

#include "code/utils/Assets.h"

namespace nl {

Bar::Bar(double atX, double atY, double w, int value, int maximum, Kind kind)
    : Container(atX, atY), current(value), max(maximum), width_(w), kind_(kind) {
    redraw();
}

void Bar::setTo(int value) {
    current = value;
    redraw();
}

bool Bar::update(int newCurrent, int newMax) {
    max = newMax;
    if (current == newCurrent) {
        return false;
    }
    const int gap = std::abs(newCurrent - current);
    // Steps shrink near the target and cannot overshoot it. From 0 to 150 takes ten steps of 5, 24
    // of 3 and 28 of 1.
    const int step = gap > 100 ? 5 : gap > 30 ? 3 : 1;
    setTo(current + (newCurrent > current ? step : -step));
    full = current == max;
    return true;
}

void Bar::redraw() {
    removeChildren();
    if (current <= 0 || max <= 0) {
        return;
    }
    // Rounding up leaves any positive value visible, and a value above `max` fills the gauge
    // without overrunning it.
    const double size = std::ceil((width_ - 2) * std::min(static_cast<double>(current) / max, 1.0));
    const std::string kind = std::to_string(static_cast<int>(kind_));
    add(Assets::guimg("barEnd" + kind, 0, 1));
    add(Assets::guimg("barEnd" + kind, size + 1, 1));

    // Cutting the picture, not clipping it, keeps the gauge in its neighbours' batch.
    const Picture bar = Assets::guiPicture("bar" + kind);
    make<Image>(bar.part({0, 0, std::min(size, bar.width()), bar.height()}), 1, 0)->setSize(size, bar.height());
}

} // namespace nl
