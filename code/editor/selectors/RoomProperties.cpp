/*
 * Makes one text label for each row of a table that pairs a caption and an area with a pointer to
 * a string member of Room.
 */
#include "code/editor/selectors/RoomProperties.h"

#include "code/data/world/Room.h"
#include "code/editor/InputLabel.h"

namespace nl {
namespace {

// Leaves room around the fields, which reach 60 + 170 = 230 across and 100 + 50 = 150 down.
constexpr Point BOX{240, 170};

struct Property {
    std::string_view caption;
    std::string Room::*value;
    Rect area;
};

// clang-format off
constexpr Property PROPERTIES[] = {
    {"Name",       &Room::name,          {60,   6, 100, InputLabel::HEIGHT}},
    {"Encounters", &Room::encounters,    {60,  20, 100, InputLabel::HEIGHT}},
    {"Music",      &Room::music,         {60,  34, 170, 50}},
    {"Ambience",   &Room::fixedAmbience, {60, 100, 170, 50}},
};
// clang-format on

} // namespace

void RoomProperties::build() {
    setupBox(BOX.x, BOX.y);
    for (const Property& property : PROPERTIES) {
        make<InputLabel>(property.caption, (*room_).*property.value, property.area);
    }
}

} // namespace nl
