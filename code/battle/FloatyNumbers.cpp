/*
 * Puts a marker together from pictures, then steps it once per `update`: it waits hidden, bounces,
 * and fades until `discard` is set. The pictures must be in before `place`, which centres the
 * marker by its size and sets the level it bounces on.
 */
#include "code/battle/FloatyNumbers.h"

#include "code/utils/Assets.h"
#include "code/utils/Misc.h"

#include <fmt/format.h>

namespace nl {
namespace {

constexpr double DIGIT_SPACING = 7;
constexpr double GRAVITY = 0.5;

std::shared_ptr<FloatyNumbers> showing(std::string_view picture) {
    auto marker = std::make_shared<FloatyNumbers>();
    marker->add(Assets::guimg(picture));
    return marker;
}

} // namespace

std::shared_ptr<FloatyNumbers> FloatyNumbers::miss() {
    return showing("miss");
}

std::shared_ptr<FloatyNumbers> FloatyNumbers::number(int value, Sentiment sentiment, Style style) {
    auto marker = std::make_shared<FloatyNumbers>();
    double left = 0;
    for (const char digit : std::to_string(std::abs(value))) {
        marker->add(Assets::guimg(fmt::format("fn{}{}", style == Style::NUM_HEAL ? 'h' : 'd', digit), left, 0));
        left += DIGIT_SPACING;
    }
    // Any other sentiment gets no icon.
    if (sentiment >= Type::COURAGE && sentiment <= Type::SORROW) {
        marker->add(Assets::guimg(fmt::format("senticon{}", static_cast<int>(sentiment)), -12, 3));
    }
    return marker;
}

std::shared_ptr<FloatyNumbers> FloatyNumbers::mood(Sentiment sentiment) {
    return showing(fmt::format("mood{}", static_cast<int>(sentiment)));
}

std::shared_ptr<FloatyNumbers> FloatyNumbers::runeShift(std::size_t axis, int steps) {
    auto marker = showing(fmt::format("word{}{}", steps < 0 ? 'u' : 'd', axis));
    // Each arrow widens the marker, so the next lands to the right of it.
    for (int step = 0; step < std::abs(steps); ++step) {
        marker->add(Assets::guimg("up", marker->width(), 0));
    }
    return marker;
}

void FloatyNumbers::place(Point centre, int hide) {
    moveTo(std::trunc(centre.x - width() / 2), std::trunc(centre.y - height() / 2));
    restY_ = y;
    hide_ = hide;
    visible = hide_ == 0;
}

void FloatyNumbers::update() {
    if (hide_ > 0) {
        visible = --hide_ == 0;
        return;
    }
    // The wait in `hide_` does not use up `life_`, as the branch above returns first.
    if (--life_ <= 0) {
        Misc::fadeTrans(*this, -1, [this] { discard = true; });
    }
    if (startSpeed_ > 1) {
        bounce();
    }
}

// `startSpeed_` runs 3, 2, 1.33, 0.89, and at 0.89 `update` stops calling this. Truncation makes
// the launches 3, 2 and 1, whose steps of 0.5 cancel out, so each hop lands exactly on `restY_`,
// after 13, 9 and 5 frames.
void FloatyNumbers::bounce() {
    y -= speed_;
    speed_ -= GRAVITY;
    if (y >= restY_) {
        startSpeed_ = startSpeed_ * 2 / 3;
        speed_ = std::trunc(startSpeed_);
    }
}

} // namespace nl
