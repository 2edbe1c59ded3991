#pragma once

#include "platform/display/Container.h"

namespace nl {

/// The gauge of willpower, rapport or integration, which runs to a new value a few points a frame.
class Bar : public Container {
public:
    enum class Kind { Willpower, Rapport, Integration };

    /// The gauges' colours, for text and boxes that go with them.
    static constexpr Rgb TYPE_WILLPOWER = 0x50AD80;
    static constexpr Rgb TYPE_MIASMA = 0xA790C4;
    static constexpr Rgb TYPE_INTEGRATION = 0x509CAD;

    /// The value shown.
    int current;
    int max;
    /// Whether the last step brought it to `max`.
    bool full = false;

    Bar(double atX, double atY, double w, int value, int maximum, Kind kind);

    void setTo(int value);
    /// One frame. True while the gauge is still moving.
    bool update(int newCurrent, int newMax);

private:
    void redraw();

    double width_;
    Kind kind_;
};

} // namespace nl
