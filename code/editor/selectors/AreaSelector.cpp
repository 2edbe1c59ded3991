/*
 * Lists the world's areas as buttons; choosing one makes it the editor's current area and closes
 * the list, while the last button adds an area.
 */
#include "code/editor/selectors/AreaSelector.h"

#include "code/data/world/Area.h"
#include "code/data/world/World.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorButton.h"

namespace nl {
namespace {

constexpr Point FIRST{10, 10};
constexpr Point PITCH{110, 20};
constexpr int PER_ROW = 3;
constexpr double BUTTON_WIDTH = 100;

} // namespace

void AreaSelector::build() {
    defaultSetup();
    int placed = 0;
    const auto addButton = [&](std::string_view caption, Tappable::Action action) {
        make<EditorButton>(caption, FIRST + inRows(placed++, PER_ROW, PITCH), std::move(action), BUTTON_WIDTH);
    };
    for (const auto& area : Editor::world->areas) {
        // The button keeps its own share of the area, and the refresh comes after the area is set
        // so that it can show the new one.
        addButton(area->name, [area] {
            Editor::area = area;
            Editor::SELF->removeSelector();
            Editor::SELF->refresh();
        });
    }
    addButton("(add new)", changing([] { Editor::world->areas.push_back(std::make_shared<Area>()); }));
}

} // namespace nl
