#pragma once

#include <optional>
#include <string>

// What conditions need to know of the menu, which lies a layer above them. Defined in code/gui/menu/Highlights.cpp.

namespace nl {

/// The id of the item that the status page highlights.
std::optional<std::string> highlightedItem();

/// The id of the skill whose tutorial plays in a battle; elsewhere, of the skill that the status page highlights.
std::optional<std::string> highlightedSkill();

} // namespace nl
