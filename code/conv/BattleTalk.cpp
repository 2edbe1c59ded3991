#include "code/conv/BattleTalk.h"

// PENDING(rules): all five, through Battle::SELF, PLOT_MODE, comments and closeBattle.

namespace nl {

std::shared_ptr<Model> BattleTalk::puppetOf(std::string_view /*character*/) {
    return nullptr;
}

void BattleTalk::conversationEnded(const Conversation& /*ended*/) {}

void BattleTalk::markScripted() {}

void BattleTalk::queueComment(const std::string& /*name*/) {}

void BattleTalk::close() {}

} // namespace nl
