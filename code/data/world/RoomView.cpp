/*
 * Draws the tiles of a room and its margin in stacked layers and orders the things among them.
 * Each position has a spot that remembers its nodes, so `showTile()` can replace one tile without
 * redrawing the rest. A tile goes to the still or the animated layer, and may have water under it.
 * Depth is settled only when `sortDepths()` is called.
 */
#include "code/data/world/RoomView.h"

#include "code/data/world/FieldObject.h"
#include "code/data/world/Tileset.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Colour.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace nl {
namespace {

// Valid only for children of `life`, which must hold nothing but things.
const FieldObject& thingOf(const std::shared_ptr<Node>& node) {
    return static_cast<const FieldObject&>(*node);
}

} // namespace

RoomView::RoomView(int tileset, Rgb tint, Tile size, Tile margin, bool justTiles)
    : tileset_(Tileset::find(tileset)), atlas_(Director::assets->atlas(Tileset::atlasName(tileset))), tint_(tint),
      size_(size), margin_(margin),
      spots_(static_cast<std::size_t>((size.x + 2 * margin.x) * (size.y + 2 * margin.y))) {
    // The other layers are never added, so animated tiles do not show in this form.
    if (justTiles) {
        add(terrain);
        return;
    }
    // The mirror goes in before the layers below, because the order of adding is the order of
    // stacking. A tileset with a mirror gets no flowing water.
    if (tileset_ && tileset_->mirror) {
        addMirror();
    } else if (tileset_ && !tileset_->water.empty()) {
        waterFrames_ = Director::assets->frames(Tileset::waterAtlasName(tileset), "water");
    }
    for (const auto& layer : {water_, terrain, animated_, mapLines, life}) {
        add(layer);
    }
}

void RoomView::addMirror() {
    // The room is centred on any axis along which the screen is larger, and there the mirror fills the screen.
    const Point room{1.0 * size_.x * Screen::TILESIZE, 1.0 * size_.y * Screen::TILESIZE};
    const Point whole{std::max(room.x, Screen::W), std::max(room.y, Screen::H)};
    // A room 320 wide on a screen of 400 starts the mirror at (320 - 400) * 0.5 = -40.
    const Point corner = (room - whole) * 0.5;
    make<Quad>(corner.x, corner.y, whole.x, whole.y, Colour::multiply(tileset_->mirror->colour, tint_));
    reflections = make<Container>();
    reflections->setAlpha(tileset_->mirror->opacity);
}

void RoomView::showTile(Tile at, int tile) {
    // Shifts the margin's negative positions to start at 0. With a size of 20 by 15 and a margin
    // of 2 by 1, a row holds 24 spots: (-2, -1) is spot 0 and (0, 0) is 1 * 24 + 2 = 26.
    const Tile within = at + margin_;
    const Tile whole = size_ + margin_ + margin_;
    if (!tileset_ || within.x < 0 || within.x >= whole.x || within.y < 0 || within.y >= whole.y) {
        return;
    }
    Spot& spot = spots_[within.y * whole.x + within.x];
    // The layers hold the old nodes too, so overwriting the spot alone would leave them on the
    // screen.
    for (const auto& old : {spot.tile, spot.water}) {
        if (old) {
            old->removeFromParent();
        }
    }
    spot.tile = std::ranges::count(tileset_->anim, tile) > 0 ? addAnimated(tile) : addStill(tile);
    spot.water = waterFrames_ && std::ranges::count(tileset_->water, tile) > 0 ? addWater() : nullptr;
    for (const auto& fresh : {spot.tile, spot.water}) {
        if (fresh) {
            fresh->moveTo(at.x * Screen::TILESIZE, at.y * Screen::TILESIZE);
        }
    }
}

std::shared_ptr<Node> RoomView::addAnimated(int tile) {
    std::vector<Picture> frames;
    for (int frame = 0; frame < Tileset::ANIMATION_FRAMES; ++frame) {
        // The frames are consecutive tile numbers from `tile` on. One without a picture is left
        // out, which shortens the clip.
        if (const Picture* picture = atlas_.find(std::to_string(tile + frame))) {
            frames.push_back(*picture);
        }
    }
    const auto clip = animated_->make<Clip>(std::move(frames), Tileset::ANIMATION_SPEED);
    clip->tint = tint_;
    return clip;
}

std::shared_ptr<Node> RoomView::addStill(int tile) {
    const Picture* picture = atlas_.find(std::to_string(tile));
    return picture ? terrain->make<Image>(*picture, 0, 0, tint_) : nullptr;
}

std::shared_ptr<Node> RoomView::addWater() {
    const auto clip = water_->make<Clip>(waterFrames_, Tileset::WATER_SPEED);
    clip->setScale(1.0 / Tileset::WATER_SCALE);
    clip->tint = tint_;
    return clip;
}

void RoomView::sortDepths() {
    life->sortChildren([](const Node& a, const Node& b) { return a.y < b.y; });
    // Runs over a copy, since `insert` reorders the children. It has to follow the sort, which
    // would otherwise mix the floor back in by height.
    for (const auto& node : Children(life->children())) {
        if (thingOf(node).liesOnFloor()) {
            life->insert(node, 0);
        }
    }
    keepLeaderInFront();
}

void RoomView::keepLeaderInFront() {
    const Children stacked = life->children();
    // `stacked` is a copy, so the swaps in the layer do not disturb the loop. Without a leader the
    // search gives the end, and the loop does not run.
    const auto leader = std::ranges::find(stacked, FieldObject::PartyRole::Leader,
                                          [](const auto& node) { return thingOf(node).partyRole(); });
    for (auto above = leader; above != stacked.end(); ++above) {
        // After the sort this mostly concerns followers level with the leader. From leader, A, B
        // at one height, the swaps give A, leader, B and then A, B, leader.
        if (thingOf(*above).partyRole() == FieldObject::PartyRole::Follower && (*above)->y <= (*leader)->y) {
            life->swapChildren(**above, **leader);
        }
    }
}

} // namespace nl
