/*
 * Lets every setting in `FIELDS` be read and written as text without naming it. Each row pairs an
 * attribute's name with a pointer to a member, and `read` and `write` visit that pointer and let
 * the member's type choose among the `textOf` or `assign` overloads. Loading, saving and cloning
 * an emitter all go through this table, so a setting without a row would be lost in each of them.
 */
#include "code/pfx/EmitterSettings.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <array>
#include <cmath>

namespace nl {
namespace {

using Settings = EmitterSettings;

// clang-format off
constexpr auto FIELDS = std::to_array<Settings::Field>({
    {"f", &Settings::f},             {"s", &Settings::s},               {"range", &Settings::range},
    {"angle", &Settings::angle},     {"rot", &Settings::rot},           {"curve", &Settings::curve},
    {"even", &Settings::even},       {"accel", &Settings::accel},       {"delay", &Settings::delay},
    {"ppf", &Settings::ppf},         {"gap", &Settings::gap},           {"dur", &Settings::dur},
    {"life", &Settings::life},       {"opacity", &Settings::opacity},   {"grow", &Settings::grow},
    {"change", &Settings::change},   {"gravity", &Settings::gravity},   {"colour", &Settings::colour},
    {"colour2", &Settings::colour2}, {"blend", &Settings::blend},       {"screen", &Settings::screen},
    {"fade", &Settings::fade},       {"fadelay", &Settings::fadelay},   {"sfx", &Settings::sfx},
    {"spread", &Settings::spread},   {"vel", &Settings::vel},           {"scale", &Settings::scale},
    {"displace", &Settings::displace}, {"spin", &Settings::spin},
});
// clang-format on

std::string textOf(double value) {
    // Whole-number settings come here too, widened to double.
    return formatNumber(value);
}

std::string textOf(const std::string& value) {
    return value;
}

// The two numbers are joined by one space, the separator at which `assign` splits them again.
std::string textOf(Settings::Pair value) {
    return formatNumber(value.first) + ' ' + formatNumber(value.second);
}

void assign(int& value, std::string_view text) {
    value = parseInt(text);
}

void assign(double& value, std::string_view text) {
    const double number = parseNumber(text);
    // Text that parses to NaN becomes 0, since a NaN would spread through each position or speed
    // computed from it.
    value = std::isnan(number) ? 0 : number;
}

void assign(std::string& value, std::string_view text) {
    value = text;
}

// A single number sets only the first half: "3" gives 3 and 0, and does not repeat the 3 or keep
// the old second value.
void assign(Settings::Pair& value, std::string_view text) {
    const auto pieces = split(text, ' ');
    assign(value.first, pieces[0]);
    assign(value.second, pieces.size() > 1 ? pieces[1] : "");
}

} // namespace

std::string EmitterSettings::Field::read(const EmitterSettings& settings) const {
    return std::visit([&](auto pointer) { return textOf(settings.*pointer); }, member);
}

// This overwrites one member in place and leaves the rest of the settings as they were.
void EmitterSettings::Field::write(EmitterSettings& settings, std::string_view text) const {
    std::visit([&](auto pointer) { assign(settings.*pointer, text); }, member);
}

// The table is a constant with static storage, so the span stays valid for the whole run.
std::span<const EmitterSettings::Field> EmitterSettings::fields() {
    return FIELDS;
}

} // namespace nl
