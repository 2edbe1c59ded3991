#include "code/conv/Highlights.h"

#include "code/data/Item.h"
#include "code/gui/menu/StatusPage.h"

namespace nl {

std::optional<std::string> highlightedItem() {
    return StatusPage::itemOver ? std::optional(StatusPage::itemOver->id) : std::nullopt;
}

std::optional<std::string> highlightedSkill() {
    // PENDING(menu): during a battle the id of Commands::SKILL_OVER
    const Skill* skill = StatusPage::skillOver;
    return skill ? std::optional(skill->id) : std::nullopt;
}

} // namespace nl
