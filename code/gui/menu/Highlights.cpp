#include "code/conv/Highlights.h"

namespace nl {

std::optional<std::string> highlightedItem() {
    // PENDING(menu): the id of StatusPage::itemOver, when there is one
    return std::nullopt;
}

std::optional<std::string> highlightedSkill() {
    // PENDING(menu): during a battle the id of Commands::SKILL_OVER, else that of StatusPage::skillOver
    return std::nullopt;
}

} // namespace nl
