/*
 * Finds or builds the puppet for a line, stands it beside the box or inside a balloon, and poses
 * it. takeSide() must come before drawLarge(), which draws both sides and then remembers them.
 * pose() compares against that memory, so it has to run before the memory is renewed.
 */
#include "code/conv/Portraits.h"

#include "code/battle/Model.h"
#include "code/conv/Balloon.h"
#include "code/utils/Screen.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr double FEET_ABOVE_BOTTOM = 5;
constexpr double FURTHEST_FROM_BOX = 50;
constexpr Point SMALL_FEET_AT{Balloon::WIDTH + 10, 94};
/// The balloon's inside, as seen from the small portrait's feet.
constexpr Rect SMALL_CLIP{-252, -93, 273, 62};

std::shared_ptr<Model> puppetFor(const Line& line) {
    const StatsPtr record = line.record();
    return record ? std::make_shared<Model>(record) : nullptr;
}

std::shared_ptr<Model> smallPuppetFor(const Line& line) {
    auto puppet = puppetFor(line);
    if (puppet) {
        puppet->reposition(SMALL_FEET_AT.x, SMALL_FEET_AT.y, false);
        puppet->clipRect = SMALL_CLIP;
    }
    return puppet;
}

} // namespace

void Portraits::takeSide(const Line& line) {
    const auto puppet = line.portraitHidden ? nullptr : cached(Model::puppetOf(line.castRef()), line, puppetFor);
    if (!puppet) {
        return;
    }
    const bool left = line.speaker.side == Speaker::Side::Left;
    // A speaker who changes sides leaves the old one, so that no puppet stands on both.
    std::ranges::replace(sides_, puppet, nullptr);
    sides_[left ? 0 : 1] = puppet;

    const double besideBox = (Screen::W - Balloon::WIDTH) / 2;
    // With 70 beside the box the puppet stands 35 out from its edge; with 140 it would be 70,
    // which is cut to 50.
    const double fromMiddle = Balloon::WIDTH / 2.0 + std::min(std::trunc(besideBox / 2), FURTHEST_FROM_BOX);
    puppet->reposition(Screen::W / 2 + (left ? -fromMiddle : fromMiddle), Screen::H - FEET_ABOVE_BOTTOM, left);
    // The puppet may come from the cache, so its skin is set for every line.
    puppet->setSkin(line.speaker.variation, line.speaker.id);
    pose(*puppet, line);
}

void Portraits::drawLarge(Container& display, Rgb ambience) {
    for (const auto& puppet : sides_) {
        if (puppet) {
            display.add(puppet)->setTint(ambience, 1);
        }
    }
    lastSpeakers_ = sides_;
}

void Portraits::drawSmall(const Line& line, Balloon& balloon) {
    const auto puppet = cached(fmt::format("{}:{}", line.speaker.id, line.speaker.variation), line, smallPuppetFor);
    if (puppet) {
        balloon.addPortrait(puppet);
        pose(*puppet, line);
    }
    lastSpeakers_ = {puppet, nullptr};
}

void Portraits::reset() {
    for (const auto& puppet : sides_) {
        if (puppet) {
            // cached() has named the puppet after its key, which is why this finds the entry.
            modelCache.erase(puppet->name);
        }
    }
    sides_ = lastSpeakers_ = {};
}

std::shared_ptr<Model> Portraits::cached(const std::string& key, const Line& line, Maker make) {
    // A puppet that cannot be made leaves a null entry, and the next call tries again.
    auto& puppet = modelCache[key];
    if (!puppet) {
        puppet = make(line);
    }
    if (puppet) {
        puppet->name = key;
    }
    return puppet;
}

void Portraits::pose(Model& puppet, const Line& line) const {
    const bool newcomer = lastSpeakers_[0].get() != &puppet && lastSpeakers_[1].get() != &puppet;
    puppet.animate(line.speaker.pose, line.speaker.face, newcomer);
}

} // namespace nl
