/*
 * Passes requests from conversations on to the battle through its static state and Battle::SELF.
 * Where a battle may be absent, BATTLE_MODE is checked before SELF is touched.
 */
#include "code/conv/BattleTalk.h"

#include "code/battle/Battle.h"
#include "code/battle/Model.h"

namespace nl {

std::shared_ptr<Model> BattleTalk::puppetOf(std::string_view character) {
    if (!Battle::BATTLE_MODE) {
        return nullptr;
    }
    const auto& models = Battle::SELF->models();
    // The first match wins, so the order of models() decides between combatants with the same
    // character.
    const auto found =
        std::ranges::find(models, character, [](const auto& model) { return model->stats()->characterID(); });
    return found == models.end() ? nullptr : *found;
}

void BattleTalk::conversationEnded(const Conversation& ended) {
    // Compares the object itself, so the end of some other conversation leaves the battle alone.
    if (Battle::BATTLE_MODE && Battle::SELF->conv.get() == &ended) {
        Battle::SELF->endConversation();
    }
}

void BattleTalk::markScripted() {
    Battle::PLOT_MODE = true;
}

void BattleTalk::queueComment(const std::string& name) {
    Battle::comments.push_back(name);
}

void BattleTalk::partyChanged() {
    if (Battle::BATTLE_MODE) {
        Battle::SELF->regroup();
    }
}

// Uses SELF unchecked: call it only during a battle.
void BattleTalk::close() {
    Battle::SELF->closeBattle();
}

} // namespace nl
