#include "code/editor/selectors/ObjectSelector.h"

#include "code/data/world/FieldObject.h"
#include "code/editor/Cast.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorTopbar.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

constexpr Point FIRST_HEADING{5, 10};
constexpr double BELOW_HEADING = 24;
constexpr double LEFT = 10;
constexpr Point PITCH{20, 32};
constexpr int PER_ROW = 13;
/// The things reach 16 below their places, and the next heading keeps clear of them.
constexpr double CLOSEST_HEADING = 18;
constexpr double BOTTOM_MARGIN = 2;

/// A group's heading and the copies of its things.
struct Shown {
    std::shared_ptr<Label> heading;
    std::vector<std::shared_ptr<Node>> things;
};

/// Lays the groups out with so many things to a row and so far from a group's last row to the next heading; returns
/// how far down the lowest of them reaches.
double arrange(const std::vector<Shown>& groups, int perRow, double headingGap) {
    double top = FIRST_HEADING.y;
    double lowest = 0;
    for (const Shown& group : groups) {
        group.heading->moveTo(FIRST_HEADING.x, top);
        lowest = std::max(lowest, group.heading->bounds().bottom());
        const Point first{LEFT, top + BELOW_HEADING};
        int placed = 0;
        for (const auto& thing : group.things) {
            thing->moveTo(first + inRows(placed++, perRow, PITCH));
            lowest = std::max(lowest, thing->bounds().bottom());
        }
        top = first.y + inRows(placed, perRow, PITCH).y + headingGap;
    }
    return lowest;
}

} // namespace

void ObjectSelector::build() {
    defaultSetup();
    Cast::buildList();
    std::vector<Shown> groups;
    for (const Cast::Group& group : Cast::OBJECTS) {
        Shown& shown = groups.emplace_back();
        // Beneath the things: the tallest figures' heads reach up to it, and a press on them must find the figure.
        shown.heading = make<Label>(group.heading, FIRST_HEADING.x, 0, Screen::W, WHITE);
        for (const auto& thing : group.things) {
            shown.things.push_back(add(Editor::makeDraggable(thing->clone())));
        }
    }
    // On screens too short for it, the rows widen to the screen's width and then the groups close up, so that every
    // thing stays on the screen above "Auto Terrain", which shows through the veil.
    const double bottom = Screen::H - EditorTopbar::HEIGHT - Editor::BOTTOM_ROW - BOTTOM_MARGIN;
    if (arrange(groups, PER_ROW, PITCH.y) <= bottom) {
        return;
    }
    const int perRow = std::max(PER_ROW, static_cast<int>((Screen::W - 2 * LEFT) / PITCH.x));
    const double over = arrange(groups, perRow, PITCH.y) - bottom;
    if (over > 0 && groups.size() > 1) {
        const double closer = std::ceil(over / static_cast<double>(groups.size() - 1));
        arrange(groups, perRow, std::max(CLOSEST_HEADING, PITCH.y - closer));
    }
}

} // namespace nl
