#include "code/conv/Highlights.h"

#include "code/battle/Commands.h"
#include "code/data/Arena.h"
#include "code/data/Item.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/StatusPage.h"

namespace nl {

std::optional<std::string> highlightedItem() {
    return StatusPage::itemOver ? std::optional(StatusPage::itemOver->id) : std::nullopt;
}

std::optional<std::string> highlightedSkill() {
    // A menu that was opened from a battle has highlights of its own.
    if (Arena::BATTLE_MODE && !Menu::SELF) {
        return Commands::SKILL_OVER;
    }
    const Skill* skill = StatusPage::skillOver;
    return skill ? std::optional(skill->id) : std::nullopt;
}

} // namespace nl
