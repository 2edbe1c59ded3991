#include "code/conv/Highlights.h"

#include "code/battle/Commands.h"
#include "code/data/Arena.h"

namespace nl {

std::optional<std::string> highlightedItem() {
    // PENDING(menu): the id of StatusPage::itemOver, when there is one
    return std::nullopt;
}

std::optional<std::string> highlightedSkill() {
    if (Arena::BATTLE_MODE) {
        return Commands::SKILL_OVER;
    }
    // PENDING(menu): the id of StatusPage::skillOver
    return std::nullopt;
}

} // namespace nl
