#include "code/data/Stage.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Place.h"

namespace nl::stage {

std::vector<CastRef> startingParty() {
    std::vector<CastRef> party;
    if (Place::episode) {
        for (const std::string& member : Place::episode->startingParty) {
            if (!member.empty()) {
                party.push_back(CastRef::parse(member));
            }
        }
    }
    return party;
}

void unloadEpisode() {
    Place::forget();
}

} // namespace nl::stage
