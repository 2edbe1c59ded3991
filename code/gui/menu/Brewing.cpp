/*
 * Plays in two stages, told apart by whether burst_ is set. Until then update() moves the figures
 * and counts frames: two species burst when the count reaches 102, a single one at 52. From the
 * next update on, the figures fade by a tenth at a time, and the show ends when the particle
 * effect does.
 */
#include "code/gui/menu/Brewing.h"

#include "code/battle/Model.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/pfx/ParticleEffect.h"

#include <numbers>

namespace nl {
namespace {

using std::numbers::pi;

constexpr int FRAMES_PER_FIGURE = 50;
constexpr int FRAMES_BEFORE_BURST = 2;
constexpr double DISSOLVE_STEP = 0.1;

} // namespace

Brewing::Brewing(std::span<const std::string> species, Point centre, Rgb colour) : centre_(centre), colour_(colour) {
    for (const std::string& id : species) {
        const bool onTheLeft = species.size() > 1 && figures_.empty();
        const auto model = add(speciesFigure(id, {}, onTheLeft));
        figures_.push_back({model, model->target().y});
    }
    placeFigures();
}

void Brewing::update() {
    if (burst_) {
        dissolve();
        return;
    }
    placeFigures();
    if (++frame_ == duration() + FRAMES_BEFORE_BURST) {
        burst();
    }
}

int Brewing::duration() const {
    return FRAMES_PER_FIGURE * static_cast<int>(figures_.size());
}

/// Two figures make one full turn inwards, ever faster, from opposite sides.
void Brewing::placeFigures() {
    // Slow at first, then quick: with two figures, frame 50 of 100 gives 1 - cos(45°) = 0.29, so
    // they are still at 71% of their first distance.
    const double progress = 1 - std::cos(pi / 2 * frame_ / duration());
    const double radius = figures_.size() > 1 ? centre_.x / 2 * (1 - progress) : 0;
    double angle = 2 * pi * progress;
    for (const Figure& figure : figures_) {
        // Half a turn between figures keeps them opposite. At the start the first stands at angle
        // pi, to the left, which agrees with `onTheLeft` in the constructor.
        angle += pi;
        const Point core = centre_ + Point{std::cos(angle), std::sin(angle)} * radius;
        // Puts the core on the path, not the feet, so that figures of different heights meet at
        // the centre.
        figure.model->moveTo(core.x, core.y - figure.coreOffset);
    }
}

void Brewing::burst() {
    burst_ = add(ParticleEffect::create("potion", centre_.x, centre_.y, false, colour_));
    ColouredFlash::start(*Menu::SELF, colour_);
}

void Brewing::dissolve() {
    burst_->update();
    for (const Figure& figure : figures_) {
        figure.model->setAlpha(figure.model->alpha() - DISSOLVE_STEP);
    }
    discard = burst_->discard;
}

} // namespace nl
