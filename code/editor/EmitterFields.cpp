/*
 * Lays out a fixed choice of emitter settings as captioned entries, in the order of OFFERED. Each
 * name is looked up in the table of EmitterSettings, and the kind of member found there decides
 * between one entry and a pair of half-width ones. The entries hold references to the settings and
 * write to them when committed.
 */
#include "code/editor/EmitterFields.h"

#include "code/editor/EditorSelector.h"
#include "code/editor/InputLabel.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace nl {
namespace {

// clang-format off
constexpr std::string_view OFFERED[] = {
    "range", "angle", "spread", "displace", "even", "rot", "spin", "curve", "vel", "accel", "change", "gravity", "delay", "ppf",
    "gap", "dur", "life", "opacity", "fade", "fadelay", "scale", "grow", "colour", "colour2", "blend", "screen", "sfx",
};
// clang-format on

constexpr int PER_COLUMN = 14;
constexpr Point PITCH{88, 14};
constexpr double SINGLE_WIDTH = 42;
constexpr double HALF_WIDTH = 20;

/// What is no number counts as 0, as it would when the file is read.
InputLabel::Store storeIn(double& value) {
    return [&value](const std::string& typed) {
        const double number = parseNumber(typed);
        value = std::isnan(number) ? 0 : number;
    };
}

} // namespace

double EmitterFields::usualHeight() {
    // Thirteen steps of 14 from the first row to the last, plus the last row's own 12, make 194.
    return (PER_COLUMN - 1) * PITCH.y + InputLabel::HEIGHT;
}

EmitterFields::EmitterFields(EmitterSettings& settings, double room) {
    const double rowPitch = closedUpPitch(room, PER_COLUMN, InputLabel::HEIGHT, PITCH.y);
    int placed = 0;
    for (const std::string_view offered : OFFERED) {
        // The result is used without a check, so every name in OFFERED must also be in the table.
        const auto& field = *std::ranges::find(EmitterSettings::fields(), offered, &EmitterSettings::Field::name);
        // Of the 27 names, the first 14 fill the left column, so "gap" opens the second one at x =
        // 88.
        const Point at = inColumns(placed++, PER_COLUMN, Point{PITCH.x, rowPitch});
        if (const auto* pair = std::get_if<EmitterSettings::Pair EmitterSettings::*>(&field.member)) {
            addPair(field.name, settings.**pair, at);
        } else {
            addSingle(settings, field, at);
        }
    }
}

void EmitterFields::addSingle(EmitterSettings& settings, const EmitterSettings::Field& field, Point at) {
    make<InputLabel>(field.name, field.read(settings), Rect{at.x, at.y, SINGLE_WIDTH, InputLabel::HEIGHT},
                     [&settings, &field](const std::string& typed) { field.write(settings, typed); });
}

void EmitterFields::addPair(std::string_view caption, EmitterSettings::Pair& pair, Point at) {
    Rect area{at.x, at.y, HALF_WIDTH, InputLabel::HEIGHT};
    make<InputLabel>(caption, formatNumber(pair.first), area, storeIn(pair.first));
    // Moves the second half 22 to the right: it covers 22 to 42 and so ends level with a single
    // entry, 2 clear of the first half.
    area.x += SINGLE_WIDTH - HALF_WIDTH;
    make<InputLabel>("", formatNumber(pair.second), area, storeIn(pair.second));
}

} // namespace nl
