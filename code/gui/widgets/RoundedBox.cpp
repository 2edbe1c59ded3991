/*
 * Builds a box from plain quads laid over one another: the border's shape, then the inside, one
 * pixel smaller all round, then the filled part of a gauge.
 */
#include "code/gui/widgets/RoundedBox.h"

#include "code/utils/Colour.h"
#include "platform/display/Quad.h"

namespace nl {

RoundedBox::RoundedBox(double atX, double atY, double w, double h, Rgb colour, Rgb borderColour, int borderType,
                       double opacity, double bar, double barDarken)
    : Container(std::trunc(atX), std::trunc(atY)) {
    const Rect whole{0, 0, std::trunc(w), std::trunc(h)};
    const Rect inside{1, 1, whole.width - 2, whole.height - 2};
    if (borderType == 0) {
        fillWithCutCorners(whole, colour);
    } else {
        fillWithCutCorners(whole, borderColour);
        fillWithCutCorners(inside, bar >= 1 ? colour : Colour::darken(colour, barDarken));
    }
    if (borderType != 0 && bar > 0 && bar < 1) {
        // An inside 98 wide with `bar` at 0.5 gives 49: one shortened column, which keeps the left
        // corners cut, and 48 full ones.
        const double filled = std::max(std::trunc(inside.width * bar), 1.0);
        make<Quad>(1, 2, 1, inside.height - 2, colour);
        make<Quad>(2, 1, filled - 1, inside.height, colour);
    }
    setAlpha(opacity);
    flatten();
}

// Three strips leave out the corner pixels: at 10 by 6, the top and bottom rows cover only x 1 to
// 8.
void RoundedBox::fillWithCutCorners(const Rect& area, Rgb colour) {
    make<Quad>(area.x + 1, area.y, area.width - 2, 1, colour);
    make<Quad>(area.x, area.y + 1, area.width, area.height - 2, colour);
    make<Quad>(area.x + 1, area.bottom() - 1, area.width - 2, 1, colour);
}

} // namespace nl
