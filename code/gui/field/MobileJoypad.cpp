#include "code/gui/field/MobileJoypad.h"

#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "platform/input/Events.h"

namespace nl {
namespace {

/// In logical pixels.
constexpr double STROKE_LENGTH = 20;

/// An exact diagonal goes to the next direction anticlockwise.
Facing directionOf(Point stroke) {
    if (stroke.y <= stroke.x && stroke.y > -stroke.x) {
        return Facing::E;
    }
    if (stroke.y <= -stroke.x && stroke.y < stroke.x) {
        return Facing::N;
    }
    return stroke.y < -stroke.x ? Facing::W : Facing::S;
}

} // namespace

void MobileJoypad::touchDown(const Touch& touch) {
    origin_ = touch.position;
    lastHeldPoint_.reset();
    moved_ = false;
}

void MobileJoypad::touchMoved(const Touch& touch) {
    if (!origin_) {
        return;
    }
    Field::PC->running = true;
    const Point stroke = touch.position - lastHeldPoint_.value_or(*origin_);
    if (stroke.length() > STROKE_LENGTH) {
        down_ = directionOf(stroke);
        moved_ = true;
        lastHeldPoint_ = touch.position;
    }
}

void MobileJoypad::touchUp(const Touch& /*touch*/) {
    // Only what holds the field (a conversation, a pop-up, the quick menu) keeps the release from the joypad.
    const bool pressed = origin_ && !moved_ && !Field::PC->isBusy();
    clear();
    if (!pressed) {
        return;
    }
    if (Director::fingersTotal == 2 && !Field::WORLD_MAP_MODE) {
        field_.toggleQuickMenu();
    } else {
        field_.action();
    }
}

void MobileJoypad::update() {
    if (Director::touchLock) {
        down_.reset();
    } else if (down_) {
        field_.movePC(stepOf(*down_));
    }
}

void MobileJoypad::clear() {
    down_.reset();
    origin_.reset();
    Field::PC->running = false;
}

} // namespace nl
