#include "code/gui/menu/SkillRole.h"

#include "code/data/Equipment.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr std::array<SkillRole, 2> OF_A_TOTEM{{
    {.caption = "Ability", .prefix = "Passive", .glyph = "ê", .glyphColour = 0x48984B},
    {.caption = "Reaction", .prefix = "Reaction", .glyph = "ë", .glyphColour = 0xDB5449},
}};

constexpr std::array<SkillRole, 2> OF_AN_OUTFIT{{
    {.caption = "Boon", .prefix = "Boon", .glyph = "í", .glyphColour = 0x4293E2},
    {.caption = "Drawback", .prefix = "Drawback", .glyph = "ì", .glyphColour = 0xDB5449},
}};

} // namespace

SkillRole SkillRole::of(const Skill& skill, std::size_t slot, std::size_t box) {
    if (skill.sentiment != Sentiment::NONE) {
        return {"Sentimancy", "Sentimancy", "", Type::SENTIMENT_COLOURS[skill.sentiment]};
    }
    return (slot == Slot::ATTIRE ? OF_AN_OUTFIT : OF_A_TOTEM).at(box);
}

std::string SkillRole::markedName(const Skill& skill) const {
    return glyph.empty() ? skill.fullname() : fmt::format("{{{}}}{}", glyph, skill.name);
}

} // namespace nl
