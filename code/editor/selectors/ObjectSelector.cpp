#include "code/editor/selectors/ObjectSelector.h"

#include "code/data/world/FieldObject.h"
#include "code/editor/Cast.h"
#include "code/editor/Editor.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

constexpr Point FIRST_HEADING{5, 10};
constexpr double BELOW_HEADING = 24;
constexpr double LEFT = 10;
constexpr Point PITCH{20, 32};
constexpr int PER_ROW = 13;

} // namespace

void ObjectSelector::build() {
    defaultSetup();
    double top = FIRST_HEADING.y;
    Cast::buildList();
    for (const Cast::Group& group : Cast::OBJECTS) {
        // Beneath the things: the tallest figures' heads reach up to it, and a press on them must find the figure.
        make<Label>(group.heading, FIRST_HEADING.x, top, Screen::W, WHITE);
        const Point first{LEFT, top + BELOW_HEADING};
        int placed = 0;
        for (const auto& thing : group.things) {
            add(Editor::makeDraggable(thing->clone()))->moveTo(first + inRows(placed++, PER_ROW, PITCH));
        }
        top = first.y + inRows(placed, PER_ROW, PITCH).y + PITCH.y;
    }
}

} // namespace nl
