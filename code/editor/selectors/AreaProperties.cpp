/*
 * Shows a box with an area's name and applies what is typed, unless that would turn an area with
 * rooms into the battle backdrops area or back.
 */
#include "code/editor/selectors/AreaProperties.h"

#include "code/data/world/Area.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorNotice.h"
#include "code/editor/Grid.h"
#include "code/editor/InputLabel.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr Point BOX{200, 60};
constexpr Rect NAME{6, 6, 100, InputLabel::HEIGHT};

} // namespace

void AreaProperties::build() {
    setupBox(BOX.x, BOX.y);
    nameEntry_ = make<InputLabel>("", area_->name, NAME, [this](const std::string& typed) { rename(typed); });
}

void AreaProperties::rename(const std::string& newName) {
    // True when just one of the two names is the special one: a change between two ordinary names
    // gives false, and an area without rooms may change either way.
    const bool resizesRooms = (newName == Area::BATTLE_BACKDROPS) != (area_->name == Area::BATTLE_BACKDROPS);
    if (resizesRooms && !area_->rooms.empty()) {
        nameEntry_->setText(area_->name);
        EditorNotice::refuse(fmt::format("An area with rooms cannot be renamed to or from {}, whose rooms are larger.",
                                         Area::BATTLE_BACKDROPS));
        return;
    }
    area_->name = newName;
    Editor::SELF->grid->refresh();
}

} // namespace nl
