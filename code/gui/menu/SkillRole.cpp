/*
 * Tells how the menu captions and marks a skill: one with a sentiment gets the look of a spell,
 * and the others go by the kind of slot and the box's place.
 */
#include "code/gui/menu/SkillRole.h"

#include "code/data/Equipment.h"
#include "code/data/GlyphColours.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr std::array<SkillRole, 2> OF_A_TOTEM{{
    {.caption = "Ability", .prefix = "Passive", .glyph = "ê", .glyphColour = GlyphColours::PASSIVE},
    {.caption = "Reaction", .prefix = "Reaction", .glyph = "ë", .glyphColour = GlyphColours::REACTION},
}};

constexpr std::array<SkillRole, 2> OF_AN_OUTFIT{{
    {.caption = "Boon", .prefix = "Boon", .glyph = "í", .glyphColour = GlyphColours::BOON},
    {.caption = "Drawback", .prefix = "Drawback", .glyph = "ì", .glyphColour = GlyphColours::DRAWBACK},
}};

} // namespace

SkillRole SkillRole::of(const Skill& skill, std::size_t slot, std::size_t box) {
    if (skill.sentiment != Sentiment::NONE) {
        return {"Sentimancy", "Sentimancy", "", GlyphColours::of(skill.sentiment)};
    }
    // Any slot but ATTIRE reads the totem table. at() throws for a box above 1, so a skill without
    // a sentiment must sit in box 0 or 1.
    return (slot == Slot::ATTIRE ? OF_AN_OUTFIT : OF_A_TOTEM).at(box);
}

std::string SkillRole::markedName(const Skill& skill) const {
    return glyph.empty() ? skill.fullname() : fmt::format("{{{}}}{}", glyph, skill.name);
}

} // namespace nl
