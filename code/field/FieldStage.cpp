/*
 * Gives access to the loaded episode and the leader's position through the static members of
 * `Place` and `Field`, so callers need no field object. `leaderPlace` describes a position by ids,
 * and `canResume` looks such ids up in a freshly loaded world.
 */
#include "code/data/Stage.h"
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "platform/assets/AssetManager.h"
#include "platform/xml/Xml.h"

#include <fmt/core.h>

namespace nl::stage {

std::vector<CastRef> startingParty() {
    std::vector<CastRef> party;
    if (Place::episode) {
        for (const std::string& member : Place::episode->startingParty) {
            // Empty entries are skipped and the later ones move up, so three entries with an empty
            // one in the middle give a party of two.
            if (!member.empty()) {
                party.push_back(CastRef::parse(member));
            }
        }
    }
    return party;
}

std::optional<SpawnPoint> leaderPlace() {
    // Without an area, a room and a leader there is no position to tell.
    if (!Field::area || !Field::room || !Field::PC) {
        return std::nullopt;
    }
    return SpawnPoint{.area = Field::area->id,
                      .room = Field::room->id,
                      .x = Field::PC->coords.x,
                      .y = Field::PC->coords.y,
                      .facing = static_cast<int>(Field::PC->dir)};
}

bool canResume(int episode, const SpawnPoint& place) {
    const std::string file = fmt::format("Episode {}", episode);
    // The file name is tested first, so `value()` is asked only for a file the assets know.
    // Episode 3 is looked up as "Episode 3".
    if (Director::assets->fileOf(file).empty() || Director::assets->xml(file).value().name != "episode") {
        return false;
    }
    // Any new world makes itself the current one, and this one is only to be looked at.
    World* const current = World::current;
    const std::shared_ptr<World> world = World::loadEmbedded();
    World::current = current;
    const std::shared_ptr<Area> area = world ? world->findArea(place.area) : nullptr;
    return area && area->findRoom(place.room);
}

void loadEpisode(int number) {
    Field::loadEpisode(number);
}

void unloadEpisode() {
    Place::forget();
}

} // namespace nl::stage
