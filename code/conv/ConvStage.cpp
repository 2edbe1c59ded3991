#include "code/data/Stage.h"

namespace nl::stage {

void dropPortraits() {
    // PENDING(lead): empty Conversation::modelCache
}

} // namespace nl::stage
