#include "code/conv/Portraits.h"

#include "code/battle/Model.h"
#include "code/conv/Balloon.h"
#include "code/utils/Screen.h"
#include "platform/skeleton/Skeleton.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr double FEET_ABOVE_BOTTOM = 5;
constexpr double FURTHEST_FROM_BOX = 50;
constexpr Point SMALL_FEET_AT{Balloon::WIDTH + 10, 94};
/// The balloon's inside, as seen from the small portrait's feet.
constexpr Rect SMALL_CLIP{-252, -93, 273, 62};
/// The tall stand lower, by up to this much, so that their hair is not cut off.
constexpr double DEEPEST_STOOP = 14;
/// A body that reaches further than this towards the text is cut off where the text ends.
constexpr double WIDEST_REACH = 45;
constexpr double TEXT_ENDS_AT = -20;

std::shared_ptr<Model> puppetFor(const Line& line) {
    const StatsPtr record = line.record();
    return record ? std::make_shared<Model>(record) : nullptr;
}

/// Framed once, in its first pose, so that it keeps its place from line to line.
std::shared_ptr<Model> smallPuppetFor(const Line& line) {
    auto puppet = puppetFor(line);
    if (puppet) {
        const Rect body = puppet->skeleton().contentBounds();
        const double stoop = std::clamp(std::ceil(SMALL_CLIP.y - body.y), 0.0, DEEPEST_STOOP);
        const double left = body.x < -WIDEST_REACH ? TEXT_ENDS_AT : SMALL_CLIP.x;
        puppet->reposition(SMALL_FEET_AT.x, SMALL_FEET_AT.y + stoop, false);
        puppet->clipRect = Rect{left, SMALL_CLIP.y - stoop, SMALL_CLIP.right() - left, SMALL_CLIP.height};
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
    std::ranges::replace(sides_, puppet, nullptr);
    sides_[left ? 0 : 1] = puppet;

    const double besideBox = (Screen::W - Balloon::WIDTH) / 2;
    const double fromMiddle = Balloon::WIDTH / 2.0 + std::min(std::trunc(besideBox / 2), FURTHEST_FROM_BOX);
    puppet->reposition(Screen::W / 2 + (left ? -fromMiddle : fromMiddle), Screen::H - FEET_ABOVE_BOTTOM, left);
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
            modelCache.erase(puppet->name);
        }
    }
    sides_ = lastSpeakers_ = {};
}

std::shared_ptr<Model> Portraits::cached(const std::string& key, const Line& line, Maker make) {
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
