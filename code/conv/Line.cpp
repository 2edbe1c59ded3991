/*
 * Reads the prefixes off a node's words and finds the speaker's data.
 */
#include "code/conv/Line.h"

#include "code/conv/ConvNode.h"
#include "code/data/Character.h"
#include "code/data/GameData.h"

namespace nl {

Line::Line(const ConvNode& node)
    : speaker(Speaker::parse(node.speaker)), cast(Character::find(speaker.id)), text(node.words),
      portraitHidden(text.starts_with("??:")) {
    nameHidden = portraitHidden || text.starts_with("?:");
    if (nameHidden) {
        text.erase(0, text.find(':') + 1);
    }
    // A "%" alone leaves the text empty but is still a thought, so isEmpty() is false.
    thought = text.starts_with('%');
    if (thought) {
        text.erase(0, 1);
    }
}

bool Line::isDivine() const {
    return cast != nullptr && cast->isDeity();
}

StatsPtr Line::record() const {
    if (cast == nullptr) {
        return nullptr;
    }
    auto member = GameData::record(speaker.id);
    return member && member->character == castRef() ? member : cast->toStats(speaker.variation);
}

} // namespace nl
