#include "code/data/Stage.h"

namespace nl::stage {

std::vector<CastRef> startingParty() {
    // PENDING(field): the loaded episode's starting party (CastRef::parse reads "id:variation")
    return {};
}

void unloadEpisode() {
    // PENDING(field): forget Field's room, area, episode and world
}

} // namespace nl::stage
