#include "tools/bench/Scenes.h"

#include "code/battle/Battle.h"
#include "code/battle/TargetOffer.h"
#include "code/data/Bestiary.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/gui/field/Blob.h"
#include "code/gui/widgets/Director.h"
#include "tools/drive/BattlePlayer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/walkthrough/Reader.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr Tile EAST{1, 0};
constexpr Tile WEST{-1, 0};

/// The tile nearest the room's middle where nothing happens, and nothing on the tile east of it either.
Tile quietTile(Room& room) {
    const auto isQuiet = [&](Tile tile) { return room.walkable(tile.x, tile.y) && !room.findAt(tile); };
    const auto offCentre = [&](Tile at) { return std::hypot(at.x - room.TILES_X() / 2, at.y - room.TILES_Y() / 2); };
    Tile best;
    for (Tile tile; tile.y < room.TILES_Y(); ++tile.y) {
        for (tile.x = 0; tile.x < room.TILES_X(); ++tile.x) {
            if (offCentre(tile) < offCentre(best) && isQuiet(tile) && isQuiet(tile + EAST)) {
                best = tile;
            }
        }
    }
    return best;
}

void popVorticesAtTheTop() {
    constexpr double LAST_MOMENT = 10;
    for (const auto& node : Container::Children(Field::SELF->blobscape->children())) {
        if (auto* vortex = dynamic_cast<Blob*>(node.get()); vortex && vortex->y < LAST_MOMENT && !vortex->popped()) {
            vortex->pop();
        }
    }
}

std::vector<std::string> mementosThatReachAllFoes() {
    std::vector<std::string> ids;
    for (const Item& item : Item::LIST) {
        if (item.type == Item::TYPE_MEMENTO &&
            TargetOffer(*item.skillsIn(Slot::MEMENTO).front(), GameData::getAlly(0)).allFoes) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

} // namespace

std::vector<Scenes::Site> Scenes::survey() {
    std::vector<Site> sites;
    for (int episode = 1; Episode::summaryOf(episode); ++episode) {
        startEpisode(episode);
        for (const auto& room : walkableRooms()) {
            enter(room);
            driver_.wait();
            const DrawList& frame = driver_.stage().batch();
            sites.push_back({episode, room->id, room->name, Field::episode->findEncounter(room->encounters) != nullptr,
                             frame.sprites(), frame.batches().size()});
        }
    }
    std::ranges::stable_sort(sites, std::greater(), &Site::sprites);
    return sites;
}

const Scenes::Site& Scenes::firstHaunted(const std::vector<Site>& sites) {
    const auto found = std::ranges::find_if(sites, &Site::haunted);
    if (found == sites.end()) {
        throw DriveError("no room has vortices");
    }
    return *found;
}

void Scenes::visit(const Site& site) {
    startEpisode(site.episode, site.room);
}

void Scenes::startEpisode(int number, const std::string& roomId) {
    GameData::wipeSlate(true);
    if (!Field::loadEpisode(number)) {
        throw DriveError(fmt::format("episode {} cannot be loaded", number));
    }
    GameData::newGame({{"corvin", 3}, {"deugan", 2}, {"emeela", 1}, {"meraeadyth", 1}});
    const auto rooms = walkableRooms();
    const auto room = roomId.empty() ? rooms.front() : *std::ranges::find(rooms, roomId, &Room::id);
    const Tile tile = quietTile(*room);
    GameData::spawnPoint = {.area = room->area->id, .room = room->id, .x = tile.x, .y = tile.y};
    Field::WORLD_MAP_MODE = room->area->name == Area::WORLD_MAP;
    Field::start();
    driver_.wait();
}

std::vector<std::shared_ptr<Room>> Scenes::walkableRooms() {
    auto rooms = Field::world->allRooms();
    std::erase_if(rooms, [](const auto& room) { return room->area->name == Area::BATTLE_BACKDROPS; });
    return rooms;
}

void Scenes::enter(const std::shared_ptr<Room>& room) {
    Field::WORLD_MAP_MODE = room->area->name == Area::WORLD_MAP;
    Field::SELF->warp(room, quietTile(*room), Facing::S, Field::INSTANT);
}

void Scenes::pace() {
    constexpr int WAVE_FRAMES = 5200;
    Field& field = *Field::SELF;
    const Tile home = Field::PC->coords;
    for (int frame = 0; frame < WAVE_FRAMES; ++frame) {
        if (field.partyIsFree() && !Field::WORLD_MAP_MODE) {
            field.movePC(Field::PC->coords == home ? EAST : WEST);
        }
        popVorticesAtTheTop();
        driver_.wait();
    }
}

void Scenes::startBattle() {
    constexpr int ENDLESS = 999;
    std::vector<StatsPtr> foes;
    for (const std::string_view species : {"LEAFISH", "COCONOCT", "PHANTOMARE", "LAVENDEER"}) {
        foes.push_back(std::ranges::find(Bestiary::MONSTERS, species, &Stats::totemRef)->clone());
        foes.back()->maxhp = ENDLESS;
    }
    Field::SELF->startBattle(std::move(foes));
}

void Scenes::castEverySpell() {
    Reader reader(driver_);
    for (const std::string& memento : mementosThatReachAllFoes()) {
        for (const StatsPtr& member : GameData::allies()) {
            member->equip[Slot::MEMENTO] = memento;
            member->restore();
        }
        reader.readOn();
        Battle::SELF->redrawGUI();
        BattlePlayer(driver_).cast("memento0", "foes");
        reader.readOn();
    }
}

void Scenes::leaveBattle() {
    Battle::SELF->closeBattle();
}

void Scenes::switchScreens(int switches) {
    const Site here{Episode::currentNumber, Field::room->id};
    const std::vector<std::function<void()>> round{
        [] { Field::SELF->openMenu(); },
        [] { Director::SELF->panel->back(); },
        startBattle,
        leaveBattle,
        [] { Director::SELF->exitToTitle(); },
        [&] { visit(here); },
    };
    for (int done = 0; done < switches;) {
        for (const auto& next : round) {
            next();
            driver_.wait();
            ++done;
        }
    }
}

} // namespace nl
