/*
 * Builds and animates a vortex out of tinted circles, rings of petals and one icon for each foe. A
 * state machine, advanced once a frame by update, drives it: it rises, may fade out, wait and fade
 * in again, and ends as gone, either after a burst or after a last fade. The owner reads atTop,
 * popped and gone to decide what to do with it. Its height depends on a frame count that advances
 * only while it rises.
 */
#include "code/gui/field/Blob.h"

#include "code/data/Bestiary.h"
#include "code/pfx/ParticleEffect.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"

namespace nl {
namespace {

/// It starts this far below the screen, and at least as far from its sides.
constexpr double CLEARANCE = 50;
// The rise takes 120 to 239 frames, since the spread itself is excluded.
constexpr int SHORTEST_RISE = 120;
constexpr int RISE_SPREAD = 120;
constexpr int LONGEST_WAIT = 300;

constexpr int THROB_FRAMES = 120;
constexpr double THROB = 0.2;
constexpr double SWAY = 10;
constexpr double SPIN = toRadians(1);

constexpr Rgb CORE_TINT = 0x30115F;
constexpr Rgb PETAL_TINT = 0x4400AA;
constexpr Rgb INNER_TINT = 0xB88EF7;
constexpr double OPACITY = 0.8;
constexpr double CORE_OPACITY = 0.5;
constexpr double SHADE_OPACITY = 0.7;
constexpr double CORE_SCALE = 0.9;
constexpr double INNER_SCALE = 0.4;
constexpr double TOUCH_SCALE = 2;
constexpr double SMALL_PETAL_SCALE = 0.6;
constexpr double SMALL_PETAL_OPACITY = 0.7;
/// How far out along its petal an icon sits.
constexpr double ICON_REACH = 0.6;

std::shared_ptr<Image> circle(Rgb tint, double opacity, double scale) {
    auto image = Assets::guimg("blobCircle");
    image->centrePivot();
    image->tint = tint;
    image->setAlpha(opacity);
    image->setScale(scale);
    return image;
}

/// A whole ring of petals in one colour: a large one for each foe, and small ones between them.
std::shared_ptr<Container> petals(std::size_t foes, Rgb tint) {
    auto ring = std::make_shared<Container>();
    for (std::size_t place = 0; place < 2 * foes; ++place) {
        const auto arm = ring->make<Container>();
        // Three foes give six petals 60 degrees apart: large ones at 0, 120 and 240 degrees, small
        // ones between.
        arm->rotation = std::numbers::pi * static_cast<double>(place) / static_cast<double>(foes);
        const auto petal = arm->add(Assets::guimg("blobPetal"));
        petal->tint = tint;
        // The pivot is the middle of the lower edge, so the petal points outwards from the ring's
        // centre.
        petal->pivot = {petal->width() / 2, petal->height()};
        if (place % 2 == 1) {
            // Taken before scaling, so a small petal reaches from 0.5 to 1.1 of a large one's
            // length.
            petal->y = -petal->height() / 2;
            petal->setScale(SMALL_PETAL_SCALE);
            petal->setAlpha(SMALL_PETAL_OPACITY);
        }
    }
    return ring;
}

} // namespace

/// All that is screen-blended lies together, so that a vortex costs two draw calls however many foes it carries.
Blob::Blob(int entry, std::span<const int> species)
    : eid(entry), column_(std::floor(Random::between(CLEARANCE, Screen::W - CLEARANCE))),
      life_(SHORTEST_RISE + Random::below(RISE_SPREAD)) {
    moveTo(column_, Screen::H + CLEARANCE);
    core_ = add(circle(CORE_TINT, CORE_OPACITY, 1));
    // The petals' light alone would be lost on bright ground, so they have dark twins behind them.
    add(petals(species.size(), CORE_TINT))->setAlpha(SHADE_OPACITY);
    add(petals(species.size(), PETAL_TINT))->blend = Blend::Screen;
    innerCore_ = add(circle(INNER_TINT, 1, INNER_SCALE));
    innerCore_->blend = Blend::Screen;
    addIcons(species);
    add(circle(WHITE, 0, TOUCH_SCALE));
}

/// Each large petal carries a foe's icon.
void Blob::addIcons(std::span<const int> species) {
    // Angles start straight up and go round in equal steps, as the large petals do, so each icon
    // lies on its own petal.
    const double reach = ICON_REACH * Assets::guiPicture("blobPetal").height();
    double radians = 0;
    for (const int foe : species) {
        const auto icon = add(Assets::guimg("mmi_" + Bestiary::MONSTERS.at(foe).totemRef, reach * std::sin(radians),
                                            -reach * std::cos(radians)));
        icon->centrePivot();
        icons_.push_back(icon);
        radians += 2 * std::numbers::pi / static_cast<double>(species.size());
    }
}

void Blob::update(bool covered) {
    switch (state_) {
    case State::Rising: rise(); break;
    case State::FadingOut:
        if (Misc::fadeTrans(*this, -1) == 0) {
            // A vortex marked to die skips the wait. Any other starts a new count, so earlier
            // waits do not add up.
            state_ = die_ ? State::Gone : State::Waiting;
            waited_ = 1;
        }
        break;
    case State::Waiting: wait(covered); break;
    case State::FadingIn: state_ = Misc::fadeTrans(*this, 1) == 0 ? State::Rising : State::FadingIn; break;
    case State::Bursting:
        burst_->update();
        state_ = burst_->discard ? State::Gone : State::Bursting;
        break;
    case State::Gone: break;
    }
}

void Blob::rise() {
    ++tick_;
    const double phase = 2 * std::numbers::pi * tick_ / THROB_FRAMES;
    // The core swings between 0.7 and 1.1, the inner core between 0.2 and 0.6 a quarter of a cycle
    // ahead.
    core_->setScale(CORE_SCALE + THROB * std::sin(phase));
    innerCore_->setScale(INNER_SCALE + THROB * std::cos(phase));
    setAlpha(OPACITY + THROB * std::sin(phase));
    rotation += SPIN;
    for (const auto& icon : icons_) {
        // Undoes the spin of the whole flower, so that the icons stay upright.
        icon->rotation -= SPIN;
    }
    // With a life of 200, frame 50 leaves it at three quarters of its starting height, and frame
    // 200 brings it to 0, where atTop holds.
    moveTo(column_ + SWAY * std::cos(phase), (Screen::H + CLEARANCE) * (1 - static_cast<double>(tick_) / life_));
}

void Blob::wait(bool covered) {
    // The count is tested first, so a vortex whose time is up goes even if the field has just
    // cleared.
    if (++waited_ >= LONGEST_WAIT) {
        state_ = State::Gone;
    } else if (!covered) {
        state_ = State::FadingIn;
    }
}

void Blob::fade(bool permanent) {
    // Once set this stays set, so a later temporary fade cannot bring a dying vortex back.
    die_ = die_ || permanent;
    // A waiting vortex is already faded and ignores a temporary fade. A popped one ignores both
    // kinds and finishes its burst.
    if (!popped() && (die_ || state_ != State::Waiting)) {
        state_ = State::FadingOut;
    }
}

void Blob::pop() {
    removeChildren();
    // The burst is a child of this container, so the spin and opacity left from the rise would
    // otherwise show in it.
    rotation = 0;
    setAlpha(1);
    burst_ = add(ParticleEffect::create("blobpop"));
    state_ = State::Bursting;
    Audio::sfx("tap");
}

} // namespace nl
