/*
 * Carries the leader from node to node over the world map and from a node into its place. `walk`
 * asks the node under the leader for the letters of an open way and hands them to the leader as a
 * scripted path. On arrival, `arrive` shows the place's name, or at a placeless node lets
 * `walkThrough` start the next stretch. `lastMapDir_` and `passed_` carry what one stretch must
 * tell the next.
 */
#include "code/field/MapJourney.h"

#include "code/conv/Conversation.h"
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/field/ExamineSpot.h"
#include "code/field/Field.h"
#include "code/field/MapLabel.h"
#include "code/field/MapNode.h"
#include "code/field/WorldMapTrans.h"
#include "code/gui/widgets/FadeTrans.h"

namespace nl {
namespace {

/// From the corner of the leader's tile to the place's label.
constexpr Point LABEL_OFFSET{8, -30};

std::shared_ptr<MapNode> nodeUnderLeader() {
    return Field::room->findAt<MapNode>(Field::PC->coords);
}

std::shared_ptr<ExamineSpot> spotUnderLeader() {
    return Field::room->findAt<ExamineSpot>(Field::PC->coords);
}

/// The stored conversation itself, not a copy, so that its commands run once an episode.
std::shared_ptr<Conversation> sceneOf(const std::shared_ptr<ExamineSpot>& spot) {
    return spot ? Field::episode->findConv(spot->conv) : nullptr;
}

std::shared_ptr<WorldMapTrans> exitUnderLeader() {
    const auto node = nodeUnderLeader();
    return node ? node->findDest() : nullptr;
}

} // namespace

void MapJourney::walk(Facing way) {
    const auto node = nodeUnderLeader();
    // A path under way holds a count of `Field::frozen`, so a new direction cannot replace it,
    // even between two of its steps.
    if (!node || Field::frozen > 0 || Field::PC->isBusy()) {
        return;
    }
    if (auto letters = node->attemptMove(way)) {
        passed_.clear();
        setOff(way, std::move(*letters));
    }
}

void MapJourney::setOff(Facing way, std::string letters) {
    MapLabel::hide();
    Field::PC->followPath(std::move(letters));
    lastMapDir_ = way;
}

void MapJourney::arrive() {
    const auto node = nodeUnderLeader();
    if (!node) {
        return;
    }
    MapLabel::hide();
    if (const auto exit = node->findDest()) {
        MapLabel::show(*Field::room->display, exit->room->area->name, Field::PC->position() + LABEL_OFFSET);
    } else if (std::ranges::count(passed_, node->coords) == 0) {
        walkThrough(*node);
    }
}

void MapJourney::walkThrough(const MapNode& junction) {
    std::vector<Facing> open{Facing::N, Facing::E, Facing::S, Facing::W};
    // After setting off E, W is left out as the way back. If only N of the rest is open, the walk
    // goes on N; with N and S both open, or neither, the leader stays.
    std::erase_if(open, [&](Facing way) { return opposite(way) == lastMapDir_ || !junction.attemptMove(way); });
    if (open.size() == 1) {
        passed_.push_back(junction.coords);
        setOff(open.front(), *junction.attemptMove(open.front()));
    }
}

bool MapJourney::canUseMapNode() {
    return sceneOf(spotUnderLeader()) || exitUnderLeader();
}

void MapJourney::useMapNode() {
    const auto spot = spotUnderLeader();
    if (const auto scene = sceneOf(spot)) {
        scene->talking = spot;
        scene->runUnshown();
    }
    // Tested apart from the scene, so a node that has both plays its scene and then enters the
    // place.
    if (const auto exit = exitUnderLeader()) {
        Field::WORLD_MAP_MODE = false;
        Field::SELF->warp(exit->room->shared_from_this(), exit->coords, exit->dir, FadeTrans::SPEED_MED);
    }
}

} // namespace nl
