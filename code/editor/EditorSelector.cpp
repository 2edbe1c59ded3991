/*
 * Draws the backgrounds that pop-ups stand on and works out where the items of a series go. The
 * layout functions keep no state.
 */
#include "code/editor/EditorSelector.h"

#include "code/editor/EditorPalette.h"
#include "code/editor/EditorTopbar.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace nl {
namespace {

constexpr Rgb VEIL = 0x4488AA;
constexpr double VEIL_OPACITY = 0.9;

} // namespace

void EditorSelector::defaultSetup() {
    moveTo(0, EditorTopbar::HEIGHT);
    make<Quad>(0, 0, Screen::W, Screen::H - EditorTopbar::HEIGHT, VEIL, VEIL_OPACITY);
}

void EditorSelector::setupBox(double w, double h) {
    moveTo((Screen::W - w) / 2, (Screen::H - h) / 2);
    drawFramedBox(*this, {0, 0, w, h});
}

void drawFramedBox(Container& layer, const Rect& area) {
    layer.make<Quad>(area, EditorPalette::DARK_GREY);
    layer.make<Quad>(area.x + 1, area.y + 1, area.width - 2, area.height - 2, EditorPalette::MID_GREY);
}

Point inRows(int n, int perRow, Point pitch) {
    const int row = n / perRow;
    // With three to a row, item 7 is in row 2 at place 1: one pitch across and two down.
    return {pitch.x * (n % perRow), pitch.y * row};
}

Point inColumns(int n, int perColumn, Point pitch) {
    const int column = n / perColumn;
    return {pitch.x * column, pitch.y * (n % perColumn)};
}

double closedUpPitch(double room, int rows, double rowHeight, double usual) {
    // Eleven rows of 8 in a room of 100 get (100 - 8) / 10 = 9.2, if `usual` is no less.
    // `rowHeight` must not exceed `usual`.
    return std::clamp((room - rowHeight) / (rows - 1), rowHeight, usual);
}

} // namespace nl
