/*
 * Loads an episode, finds the leader's first place and runs the field frame by frame. loadEpisode
 * must come before start, which checks what was loaded and replaces SELF with a new Field. setRoom
 * is the way into a room: it leaves the old one, draws the new one and places the party. close
 * empties the display but keeps the room, the leader and the popup, from which open builds it
 * again. In update, a battle, the quick menu or a popup can each claim the frame before walking
 * and the room get it.
 */
#include "code/field/Field.h"

#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/Stage.h"
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Door.h"
#include "code/field/Prop.h"
#include "code/field/StartPoint.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/FrameEnd.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace nl {
namespace {

/// Where the room's near edge goes along one axis of the screen.
double roomEdge(double screen, int roomTiles, double leader) {
    const double extent = roomTiles * Screen::TILESIZE;
    // An extent that fits, or one that may not scroll, is centred; if it is larger than the
    // screen, both ends are cut equally.
    if (!Field::scrollingRooms || screen >= extent) {
        return (screen - extent) / 2;
    }
    // Centres the leader without showing anything past the ends. With a screen of 200, an extent
    // of 300 and the leader's middle at 250, 100 - 250 = -150 is held at -100.
    return std::clamp(screen / 2 - (leader + Screen::TILESIZE / 2.0), screen - extent, 0.0);
}

bool refuseToStart(std::string_view reason) {
    const std::string message = fmt::format("Episode {} cannot start. {}", Episode::currentNumber, reason);
    Log::warn("{}", message);
    Director::SELF->exitToTitle(message);
    return false;
}

} // namespace

bool Field::loadEpisode(int number) {
    // Set before anything can fail, so that refuseToStart can name the episode.
    Episode::currentNumber = number;
    GameData::wipeSlate();
    frozen = 0;
    WORLD_MAP_MODE = false;
    Prop::TEMP.reset();
    Room::usingAmbience.clear();
    world = World::loadEmbedded();
    const std::optional<XmlElement> xml = Director::assets->xml(fmt::format("Episode {}", number));
    // Without a world there is no episode either, even if its file is there.
    episode = world && xml ? Episode::fromXML(*xml) : nullptr;
    // Walks the world's rooms, so it has to follow the loading.
    Door::findDoors();
    return episode != nullptr;
}

bool Field::start() {
    if (!world || !episode) {
        return refuseToStart(world ? "Its file is missing or holds no episode."
                                   : "The world file is missing or holds no world.");
    }
    // The constructor takes the leader from ally 0, so the party is checked before a Field is
    // made.
    if (GameData::party.empty()) {
        return refuseToStart("Nobody is in the party.");
    }
    const std::optional<Spot> saved = savedSpot();
    const std::optional<Spot> spot = saved ? saved : startingSpot();
    if (!spot) {
        return refuseToStart("Maybe the start point is missing?");
    }
    // The old field may still be running the code that led here, so it is kept to the end of the
    // frame.
    keepUntilFrameEnd(SELF);
    Director::FIELD = SELF = std::make_shared<Field>();
    area = spot->room->area->shared_from_this();
    // A saved place is entered now and again as the field opens, so a recurring trigger there fires at both.
    if (saved) {
        SELF->setRoom(spot->room, spot->tile);
    } else {
        // Only noted here; open draws the room and enters it at the leader's tile.
        room = spot->room;
        PC->reposition(spot->tile);
    }
    PC->setDir(*spot->dir, true);
    Director::SELF->setPanel(SELF);
    return true;
}

std::optional<Field::Spot> Field::savedSpot() {
    const std::optional<SpawnPoint>& spawn = GameData::spawnPoint;
    if (!spawn) {
        return std::nullopt;
    }
    const auto savedArea = world->findArea(spawn->area);
    const auto savedRoom = savedArea ? savedArea->findRoom(spawn->room) : nullptr;
    // Places outside even the widest margin are given up; those within it are pulled into this
    // screen's margin below.
    if (!savedRoom || !savedRoom->withinBounds(spawn->x, spawn->y, {Room::MAX_MARGIN, Room::MAX_MARGIN})) {
        Log::warn("The saved place is no longer in the world; going to the episode's start instead");
        return std::nullopt;
    }
    // The save may come from a screen with a wider margin than this one's.
    const Tile margin = savedRoom->offset();
    // In a room 20 wide with a margin of 2, x runs from -2 to 21, and a saved -4 becomes -2.
    const Tile tile{std::clamp(spawn->x, -margin.x, savedRoom->TILES_X() + margin.x - 1),
                    std::clamp(spawn->y, -margin.y, savedRoom->TILES_Y() + margin.y - 1)};
    return Spot{savedRoom, tile, toFacing(spawn->facing)};
}

std::optional<Field::Spot> Field::startingSpot() {
    std::optional<Spot> last;
    for (const auto& candidate : world->allRooms()) {
        for (const auto& thing : candidate->things) {
            if (const auto* point = dynamic_cast<const StartPoint*>(thing.get())) {
                last = Spot{candidate, point->coords, point->dir};
                // Leaves only this room's things: the first point in a room counts, but a later
                // room's point replaces it.
                break;
            }
        }
    }
    return last;
}

Field::Field() : smenu(makeQuickMenu(*this)), mjoy(makeJoypad(*this)), blobscape(makeVortexLayer(*this)) {
    const CastRef leader = *GameData::getAlly(0)->character;
    PC = std::make_shared<NPC>(leader.id, leader.variation);
    PC->isPC = true;
    PC->id = "PC";
}

void Field::open() {
    setRoom(room, PC->coords);
    if (popup) {
        // Added after the room, so that it lies on top.
        add(popup);
    }
}

void Field::close() {
    mjoy->clear();
    poppedBlob_ = false;
    chatAlert_.reset();
    blackoutCover_.reset();
    removeChildren();
    if (room) {
        room->clear();
    }
}

void Field::setRoom(std::shared_ptr<Room> next, Tile tile, bool jump, bool noTriggerSweep) {
    // Must come first, while room is still the old one.
    leaveRoom(*next);
    room = std::move(next);
    // At the bottom, beneath whatever the field already shows.
    insert(room->draw(), 0);
    PC->reposition(tile);
    room->add(PC);
    redrawFollowers(jump);
    // Reads the leader's position, so it follows the repositioning.
    scrollMap();
    if (conv && conv->display) {
        add(conv->display);
    }
    if (WORLD_MAP_MODE) {
        PC->setDir(Facing::S, true);
    }
    // The silence lasts for one entry, as the flag is cleared in the same step.
    if (!std::exchange(silentStart, false)) {
        room->playMusic();
    }
    deadEndReported_ = false;
    if (!noTriggerSweep) {
        triggerSweep();
    }
    // Over a conversation that the sweep began, too.
    add(blobscape)->enterRoom(room->encounters);
}

void Field::leaveRoom(const Room& next) {
    if (!room) {
        return;
    }
    removeFollowers();
    if (PC->room) {
        PC->room->lift(PC);
    }
    // A copy, because remove changes the room's own list during the loop.
    for (const auto& thing : std::vector(room->things)) {
        if (thing->name == NPC::TEMPORARY) {
            room->remove(thing);
        } else if (room.get() != &next) {
            // Entering the same room again lets the others finish their moves, though temporary
            // people still go.
            thing->abandonMove();
        }
    }
    room->clear();
}

void Field::scrollMap() {
    if (room && room->display) {
        room->display->moveTo(roomEdge(Screen::W, Screen::TILES_X, PC->x), roomEdge(Screen::H, Screen::TILES_Y, PC->y));
    }
}

void Field::update() {
    // Ahead of every return, so the vortices move on under menus and popups too.
    blobscape->stepVortices();
    // A conversation keeps the battle waiting, however long it runs; the battle is not lost meanwhile.
    if (!PC->isBusy() && !popup && !conv && blobscape->startPendingBattle()) {
        return;
    }
    if (quickMenuActive()) {
        smenu->update();
        return;
    }
    if (popup) {
        popup->update();
        return;
    }
    // Freezing stops conversation, walking and the blackout's fading, but the room below still
    // updates.
    if (frozen == 0) {
        if (conv) {
            conv->update();
        } else {
            walkByKeys();
        }
        fadeBlackout();
    }
    if (!conv) {
        mjoy->update();
    }
    // The local pointer keeps the room alive if its own update leads to another room.
    if (const auto shown = room) {
        shown->update();
    }
    blobscape->stepMeter();
    fadeChatAlert();
    if (!isCovered()) {
        blobscape->spawn();
    }
}

} // namespace nl
