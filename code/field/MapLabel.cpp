/*
 * Puts a place's name on a paper scroll and keeps at most one such label as the current one.
 * `show` hides the former label before making its own, and `current` refers to it weakly, so a
 * label that has gone with its layer is simply not found.
 */
#include "code/field/MapLabel.h"

#include "code/gui/widgets/MenuPalette.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "platform/display/Image.h"

namespace nl {
namespace {

constexpr double MAX_TEXT_WIDTH = 200;
constexpr Point TEXT_NUDGE{2, 2};

/// The paper reaches this far past the text on either side. The left roll hangs below it, the right stands above.
constexpr double PAPER_MARGIN = 4;
constexpr double PAPER_TOP = -2;
constexpr double LEFT_ROLL_WIDTH = 6;
constexpr double RIGHT_ROLL_TOP = -6;

} // namespace

void MapLabel::show(Container& layer, const std::string& text, Point at) {
    hide();
    current = layer.make<MapLabel>(text, at.x, at.y);
}

void MapLabel::hide() {
    if (const auto label = current.lock()) {
        label->removeFromParent();
    }
    current.reset();
}

MapLabel::MapLabel(const std::string& text, double atX, double atY) : Container(atX, atY) {
    const auto label = std::make_shared<Label>(text, 0, 0, MAX_TEXT_WIDTH, MenuPalette::TEXT1);
    const double half = std::ceil(label->textWidth / 2.0);
    // A text 45 wide gives a half of 23 and a reach of 27: the paper runs from -27 to 27, and the
    // left roll starts at -33.
    const double reach = half + PAPER_MARGIN;
    const auto paper = add(Assets::guimg("scrollMiddle", -reach, PAPER_TOP));
    paper->setSize(2 * reach, paper->height());
    add(Assets::guimg("scrollEndL", -reach - LEFT_ROLL_WIDTH, PAPER_TOP));
    add(Assets::guimg("scrollEndR", reach, RIGHT_ROLL_TOP));
    add(label)->moveTo(TEXT_NUDGE.x - half, TEXT_NUDGE.y);
}

} // namespace nl
