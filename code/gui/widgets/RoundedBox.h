#pragma once

#include "platform/display/Container.h"

namespace nl {

/// The box with cut corners that every menu, button and pop-up is made of. With `bar` below 1 it is a gauge.
class RoundedBox : public Container {
public:
    /// A `borderType` of 0 draws it all in `colour`. The measures are cut to whole pixels.
    RoundedBox(double atX, double atY, double w, double h, Rgb colour, Rgb borderColour, int borderType = 1,
               double opacity = 1, double bar = 1, double barDarken = 0.1);
    RoundedBox(const Rect& area, Rgb colour, Rgb borderColour)
        : RoundedBox(area.x, area.y, area.width, area.height, colour, borderColour) {}

private:
    void fillWithCutCorners(const Rect& area, Rgb colour);
};

} // namespace nl
