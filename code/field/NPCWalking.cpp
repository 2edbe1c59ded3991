/*
 * Moves figures about a room, one frame at a time. `update` does a single thing per frame: it
 * finishes the step in hand, or else goes on leaving, follows a route to a waypoint, obeys the
 * next letter, or idles, in that order. A step slides the picture pixel by pixel, and `coords`
 * changes only when `arrive` completes it. Figures outside the party mark the tile they occupy as
 * a wall. Orders are dropped through `dropOrders`, which also gives back the freeze they hold.
 */
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/field/Field.h"
#include "code/field/NPC.h"
#include "code/field/Waypoint.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Random.h"

#include <fmt/core.h>

#include <cctype>
#include <utility>

namespace nl {
namespace {

/// Counted in pixels left of a step: the foot falls half-way, and the legs close just before the end.
constexpr int FOOTFALL = Screen::TILESIZE / 2;
constexpr int LEGS_CLOSE = 5;
constexpr double STEP_VOLUME = 0.04;

/// Those who float.
constexpr std::string_view SILENT_WALKERS[] = {"rohoph", "moric"};

/// Counted in frames: marching on the spot lifts a foot for the last part of each cycle.
constexpr int MARCH_CYCLE = 38;
constexpr int MARCH_FOOT_UP = 26;
constexpr int WANDER_RETRY = 5;

/// A free neighbour of `from` away from the room's top and left edges, tried in random order.
std::optional<Tile> randomFreeStep(Room& room, Tile from) {
    std::vector<Facing> untried{Facing::S, Facing::N, Facing::E, Facing::W};
    while (!untried.empty()) {
        const auto pick = untried.begin() + Random::below(static_cast<int>(untried.size()));
        const Tile target = from + stepOf(*pick);
        // The bounds come first, so `walkable` is not asked about a tile outside the room.
        if (target.x > 0 && target.y > 0 && room.withinBounds(target.x, target.y) &&
            room.walkable(target.x, target.y)) {
            return target - from;
        }
        // A tile that fails is not tried again, so the search ends after four tries at most.
        untried.erase(pick);
    }
    return std::nullopt;
}

} // namespace

bool NPC::move(Tile step, bool force, int stepSpeed) {
    if ((isBusy() && !force) || step == Tile{} || !room) {
        return false;
    }
    if (isBusy()) {
        // A forced step may interrupt another. That one is completed at once, so the new step
        // starts from a whole tile and the wall cleared below is the one the old step claimed.
        arrive();
    }
    foot_ = 1 - foot_;
    setDir(facingOfStep(step));
    const Tile target = coords + step;
    // The figure has turned by now, so walking into something still makes it face that way.
    if (!force && !leaving && !room->walkable(target.x, target.y)) {
        return false;
    }
    step_ = step;
    moving = Screen::TILESIZE;
    speed_ = stepSpeed > 0 ? stepSpeed : moveSpeed();
    if (!isPC) {
        // Claimed at once, so that no two figures head for the same tile.
        room->setWall(coords.x, coords.y, Tileset::EMPTY);
        room->setWall(target.x, target.y, Tileset::SOLID);
    }
    return true;
}

int NPC::moveSpeed() const {
    // Nobody runs on the world map, even with `running` set.
    return running && !Field::WORLD_MAP_MODE ? RUN_SPEED_PC : WALK_SPEED_PC;
}

void NPC::reposition(Tile tile) {
    FieldObject::reposition(tile);
    if (std::exchange(moving, 0) != 0) {
        drawFrame();
    }
    if (room) {
        // The figure has jumped without the tile-by-tile claims of `move`, so the walls are worked
        // out afresh.
        room->recalculateWalls();
        room->sortDepths();
    }
    updateReflection();
}

void NPC::pathfind(const Waypoint& waypoint, bool run) {
    if (!room) {
        return;
    }
    dropOrders();
    // Taken after the old orders have given theirs back, so replacing orders leaves one count, not
    // two.
    freeze_.take();
    // A figure in mid-step is allowed to finish it, so the route starts from the tile it is
    // heading for.
    const std::vector<AStarNode> route = AStar::findPath(heading(), waypoint.coords, *room);
    walkPath_.emplace(route.begin(), route.end());
    destDir_ = waypoint.dir;
    running = run;
    if (!isBusy()) {
        takeNextNode();
    }
}

void NPC::followPath(std::string letters) {
    if (!room) {
        return;
    }
    dropOrders();
    freeze_.take();
    manualPath_ = std::move(letters);
    running = false;
}

void NPC::abandonMove() {
    if (isBusy()) {
        // The figure jumps to the end of its step rather than stopping between two tiles.
        arrive();
    }
    dropOrders();
}

void NPC::dropOrders() {
    walkPath_.reset();
    manualPath_.reset();
    leaving = false;
    freeze_.giveBack();
}

void NPC::update() {
    if (isBusy()) {
        advanceStep();
    } else if (leaving) {
        scriptedStep(stepOf(dir), false);
    } else if (walkPath_) {
        takeNextNode();
    } else if (manualPath_) {
        takeNextLetter();
    } else {
        idle();
    }
    updateReflection();
}

void NPC::advanceStep() {
    // The last move is cut to what is left: with 1 pixel to go at speed 2, it moves 1 and does not
    // overshoot.
    const int pixels = std::min(speed_, moving);
    moving -= pixels;
    moveTo(x + pixels * step_.x, y + pixels * step_.y);
    if (moving > LEGS_CLOSE) {
        drawSteppingFrame();
    } else {
        drawFrame();
    }
    // Tested for equality, so a step speed must land exactly on half-way for its footfall to be
    // heard.
    if (moving == FOOTFALL) {
        room->sortDepths();
        playStepSound();
    }
    if (partyRole() == PartyRole::Leader) {
        Field::SELF->scrollMap();
    }
    if (moving == 0) {
        endStep();
    }
}

void NPC::playStepSound() const {
    if (std::ranges::count(SILENT_WALKERS, type) == 0) {
        // `coords` is still the tile being left, so that tile decides whether the step sounds
        // soft.
        Audio::sfx(fmt::format("step{}{}", 1 + foot_, room->isTileSoft(coords) ? "soft" : ""), STEP_VOLUME);
    }
}

void NPC::arrive() {
    moving = 0;
    // The base version is called because `NPC::reposition` would recalculate the whole room's
    // walls at each step.
    FieldObject::reposition(coords + step_);
    drawFrame();
}

void NPC::endStep() {
    arrive();
    room->sortDepths();
    if (!isPC) {
        room->setWall(coords.x, coords.y, Tileset::SOLID);
    }
    if (partyRole() == PartyRole::Leader) {
        // The check can start a scene that gives new orders, so those that the edge fulfils are dropped before it.
        if (leaving && Field::SELF->hasPassedEdge()) {
            dropOrders();
        }
        Field::SELF->endStepCheck();
    } else if (leaving && !room->withinBounds(coords.x, coords.y, room->offset() + Tile{1, 1})) {
        room->remove(shared<NPC>(), true);
    }
    // Tested after the check above, so orders just given there are kept if they have anything
    // left. Ending here spares a wait for the next frame.
    if ((walkPath_ && walkPath_->empty()) || (manualPath_ && manualPath_->empty())) {
        endPath();
    }
}

void NPC::scriptedStep(Tile step, bool forceLeader) {
    if (partyRole() == PartyRole::Leader && !Field::WORLD_MAP_MODE) {
        // In a room the leader's steps go through the field; everyone else, and the leader on the
        // world map, is forced along regardless of walls.
        Field::SELF->movePC(step, forceLeader);
    } else {
        move(step, true);
    }
}

void NPC::takeNextNode() {
    if (walkPath_->empty()) {
        endPath();
        return;
    }
    const Tile next = walkPath_->front();
    walkPath_->pop_front();
    // From (3,3) to (4,3) the step is (1,0). A node on the figure's own tile gives a zero step,
    // which `move` refuses, and the next frame takes the node after it.
    scriptedStep(signOf(next - coords), false);
}

void NPC::takeNextLetter() {
    // An empty path yields a blank, which is no order, and so reaches `endPath` below.
    const char letter = manualPath_->empty() ? ' ' : manualPath_->front();
    manualPath_->erase(0, 1);
    // With "EEs" the figure takes two steps east, one letter at a time as each step ends, then
    // turns south and the path ends.
    if (const auto way = facingOfLetter(letter)) {
        scriptedStep(stepOf(*way), true);
    } else if (const auto turn = facingOfLetter(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))))) {
        setDir(*turn);
    } else if (letter == 'r') {
        running = !running;
    } else if (letter == 'D' || letter == 'R') {
        if (letter == 'D') {
            Audio::sfx("door");
        }
        room->remove(shared<NPC>(), true);
    } else if (letter == '>') {
        // Letters after this one are lost. From here `update` repeats the step ahead for as long
        // as `leaving` is set.
        manualPath_.reset();
        leaving = true;
        scriptedStep(stepOf(dir), false);
    }
    // Turns and switches end the path here; after a last step, `endStep` does so once the figure
    // has arrived.
    if (!isBusy() && manualPath_ && manualPath_->empty()) {
        endPath();
    }
}

void NPC::endPath() {
    // Must come before `dropOrders`, which clears the route that shows there is a final facing to
    // take.
    if (walkPath_) {
        setDir(destDir_);
    }
    dropOrders();
    if (Field::WORLD_MAP_MODE) {
        Audio::sfx("message");
        setDir(DIR_S);
    }
}

void NPC::idle() {
    // One that is not drawn must stay put, or it would carry an invisible wall about.
    const bool shown = parent() != nullptr;
    // Party members idle only on the world map, and nobody does during a conversation.
    if (!shown || (isPC && !Field::WORLD_MAP_MODE) || roaming == Roaming::Still || Field::SELF->conv) {
        return;
    }
    running = false;
    --walkWait_;
    if (roaming == Roaming::Marching) {
        march();
    } else if (walkWait_ <= 0) {
        wander();
    }
}

void NPC::march() {
    if (!specialPose.empty()) {
        // Talking or turning may have drawn another frame, so the pose is put back.
        if (currentFrame != specialPose) {
            drawFrame(specialPose);
        }
        return;
    }
    if (dir != orig_dir) {
        setDir(orig_dir);
    }
    // The count falls from 38: the figure stands for 12 frames, lifts a foot at 26 and closes its
    // legs at 0, when the other foot's turn comes.
    if (walkWait_ == MARCH_FOOT_UP) {
        drawSteppingFrame();
    } else if (walkWait_ <= 0) {
        drawFrame();
        walkWait_ = MARCH_CYCLE;
        foot_ = 1 - foot_;
    }
}

void NPC::wander() {
    walkWait_ = randomWait();
    const std::optional<Tile> step = randomFreeStep(*room, coords);
    // A thing may stand on a tile that is no wall, so the tile is searched as well. A failed try
    // is repeated after 5 frames instead of a full wait.
    if (!step || room->findAt(coords + *step) || !move(*step)) {
        walkWait_ = WANDER_RETRY;
    }
}

} // namespace nl
