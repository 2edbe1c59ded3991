#pragma once

#include "code/data/Skill.h"
#include "platform/display/Geometry.h"

namespace nl {

/// What a skill is to the item that gives it, and how the menu marks that.
struct SkillRole {
    std::string_view caption;
    /// Goes before the skill's help text.
    std::string_view prefix;
    /// Empty for a spell, which has glyphs of its own.
    std::string_view glyph;
    Rgb glyphColour;

    /// For the skill in the first or second box of an item in that slot.
    static SkillRole of(const Skill& skill, std::size_t slot, std::size_t box);

    /// The skill's name after its glyph, which is in braces.
    std::string markedName(const Skill& skill) const;
};

} // namespace nl
