/*
 * Runs the vortices of a room's encounter group. Spawn adds them at a pace that quickens with the
 * count of the wave, stepVortices moves them and remembers one that reaches the top, and
 * startPendingBattle turns that one into a battle. Popping a vortex fills the obelisk's meter, and
 * no more appear while the meter drains.
 */
#include "code/gui/field/Blobscape.h"

#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "code/gui/field/Blob.h"
#include "code/gui/field/EncountersObelisk.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Random.h"

#include <utility>

namespace nl {
namespace {

using Drain = EncountersObelisk::Drain;

/// From the screen's bottom left corner.
constexpr Point METER_OFFSET{8, -56};

constexpr int DELAY_BEFORE_WAVE = 36;

/// The frames between vortices, once so many of the wave have come.
struct Pace {
    int from;
    int delay;
};

// The first row whose from is reached applies, so the order must be descending. The eleventh
// vortex is followed by a delay of 200, the twelfth by 160. The row from 0 makes sure that a match
// exists.
constexpr Pace PACES[] = {{30, 40}, {26, 80}, {20, 120}, {12, 160}, {0, 200}};

} // namespace

void Blobscape::enterRoom(const std::string& group) {
    // Stores the new name and compares the old one, so going between rooms of the same group keeps
    // the vortices.
    if (std::exchange(currentEncounters_, group) != group) {
        fadeBlobs(true);
        blob_.reset();
    }
    if (obelisk_) {
        obelisk_->removeFromParent();
    }
    obelisk_ = group.empty() ? nullptr : make<EncountersObelisk>(field_, METER_OFFSET.x, Screen::H + METER_OFFSET.y);
}

Encounters* Blobscape::group() const {
    Encounters* found =
        Field::episode && !currentEncounters_.empty() ? Field::episode->findEncounter(currentEncounters_) : nullptr;
    return found && !found->list.empty() ? found : nullptr;
}

void Blobscape::stepVortices() {
    // Walks a copy, because vortices that are gone are erased from the list on the way.
    for (const auto& vortex : std::vector(blobs_.rbegin(), blobs_.rend())) {
        vortex->update(field_.isCovered());
        if (vortex->atTop()) {
            blob_ = vortex;
        } else if (vortex->gone()) {
            // A popped vortex stays in the wave's count, while one that faded away gives its place
            // back.
            uncount(vortex->popped() ? 0 : 1);
            vortex->removeFromParent();
            std::erase(blobs_, vortex);
        }
    }
    // One that has faded away while the field was held keeps its battle waiting.
    if (blob_ && blob_->popped()) {
        blob_.reset();
    }
}

bool Blobscape::startPendingBattle() {
    if (!blob_ || !group()) {
        return false;
    }
    // The vortex is let go before the battle starts, so it cannot start a second one.
    field_.startBattle(group()->execute(false, std::exchange(blob_, nullptr)->eid));
    return true;
}

void Blobscape::stepMeter() {
    if (obelisk_) {
        obelisk_->update();
    }
}

void Blobscape::spawn() {
    const Encounters* foes = group();
    // The countdown comes last in the chain, so it stands still while any earlier condition holds.
    // A delay of 36 ends on the 36th call that gets this far.
    if (!foes || blobCounter_ >= Field::BLOB_COUNTER_MAX || EncountersObelisk::draining != Drain::None ||
        GameData::cleared.get("NO_BATTLES").looselyEquals("1") || --blobDelay_ > 0) {
        return;
    }
    const int entry = Random::below(static_cast<int>(foes->list.size()));
    blobs_.push_back(make<Blob>(entry, foes->list[entry].species));
    // There is an obelisk whenever there is a group, since enterRoom makes one for every name that
    // is not empty.
    obelisk_->bringToFront();
    ++blobCounter_;
    blobDelay_ = std::ranges::find_if(PACES, [this](Pace pace) { return blobCounter_ >= pace.from; })->delay;
}

bool Blobscape::popAt(Point point) {
    // Searches from the front, and passes over bursting vortices so that a touch can reach one
    // behind them.
    const auto hit = std::find_if(blobs_.rbegin(), blobs_.rend(),
                                  [point](const auto& vortex) { return !vortex->popped() && vortex->hits(point); });
    if (hit == blobs_.rend()) {
        return false;
    }
    (*hit)->pop();
    if (obelisk_) {
        obelisk_->fill();
    }
    return true;
}

void Blobscape::fadeBlobs(bool permanent) {
    for (const auto& vortex : blobs_) {
        vortex->fade(permanent);
    }
}

void Blobscape::removeBlobs() {
    for (const auto& vortex : std::exchange(blobs_, {})) {
        vortex->removeFromParent();
        uncount(1);
    }
    blob_.reset();
}

void Blobscape::uncount(int vortices) {
    // One left over from before a reset was never counted in this wave.
    blobCounter_ = std::max(0, blobCounter_ - vortices);
}

void Blobscape::resetBlobCounter(bool full) {
    blobDelay_ = DELAY_BEFORE_WAVE;
    blobCounter_ = 0;
    // The meter's values are static and outlast the obelisk of a single room, so only a full reset
    // empties them.
    if (full) {
        EncountersObelisk::draining = Drain::None;
        EncountersObelisk::fullness = 0;
    }
    if (obelisk_) {
        obelisk_->redraw();
    }
}

void Blobscape::endBattle(bool scripted) {
    // Set before the reset below, which redraws the obelisk. A scripted battle does not start the
    // drain.
    if (!scripted && obelisk_) {
        EncountersObelisk::draining = Drain::AfterBattle;
    }
    removeBlobs();
    resetBlobCounter(false);
}

} // namespace nl
