/*
 * Draws the round's number and then one arrow with a portrait for each combatant, left to right in
 * the order given. Every redraw starts from nothing, so no place is carried over from the last
 * one.
 */
#include "code/battle/TurnOrder.h"

#include "code/battle/Portrait.h"
#include "code/data/Arena.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr Rgb EDGE_COLOUR = 0x523D2A;
constexpr Rgb BAND_COLOUR = 0x745E4E;
constexpr double FIRST_PLACE = 60;
constexpr double PLACE_WIDTH = 25;
constexpr Rect HEAD_AND_SHOULDERS{-7, -13, 38, 20};
constexpr double EXHAUSTED_OPACITY = 0.3;

} // namespace

void TurnOrder::redraw(int round, const std::vector<StatsPtr>& order) {
    removeChildren();
    make<Quad>(0, 0, Screen::W, HEIGHT, EDGE_COLOUR);
    // One pixel shorter than the quad beneath it, which leaves that one showing as a line along
    // the bottom.
    make<Quad>(0, 0, Screen::W, HEIGHT - 1, BAND_COLOUR);
    make<Label>("Round {" + std::to_string(round) + "}", 10, 6, Screen::W,
                Label::Colours{MenuPalette::BOX_BASE, MenuPalette::SEL_VIVID});
    // Places start at 60, 85, 110 and so on.
    double left = FIRST_PLACE;
    for (const StatsPtr& combatant : order) {
        drawPlace(*combatant, left);
        left += PLACE_WIDTH;
    }
}

void TurnOrder::drawPlace(const Stats& combatant, double left) {
    add(Assets::guimg(Arena::isP(combatant) ? "turnArrowBlue" : "turnArrowRed", left, 0));
    // The two points are for the icon and the figure; makePortrait uses whichever it draws.
    const auto portrait = add(makePortrait(combatant, {left + 7, 2}, {left + 7, 13}));
    // A totem's icon is shown whole. A figure is cut down to head and shoulders to fit the band,
    // and stays in the row at 0.3 opacity when its combatant is no longer alive.
    if (combatant.totemRef.empty()) {
        portrait->clipRect = HEAD_AND_SHOULDERS;
        portrait->setAlpha(combatant.alive() ? 1 : EXHAUSTED_OPACITY);
    }
}

} // namespace nl
