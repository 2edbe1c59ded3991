/*
 * Queues finger changes in logical pixels and replays them to the stage's root in batches, except
 * that a finger landing on an editable text field steers that field instead. `down_` follows the
 * raw fingers at once, while `touches_` changes only as the queue is delivered. Keys, typed text
 * and the wheel empty the queue first, which keeps the order of input.
 */
#include "platform/input/Input.h"

#include "platform/controls/TextField.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Window.h"

namespace nl {

void Input::fingerDown(int id, Point at) {
    if (isDown(id) || (!multitouch_ && !down_.empty())) {
        return;
    }
    const Point point = logical(at);
    const auto field = fieldAt(point);
    // A finger that lands outside the editable fields passes null here, and so takes the keyboard
    // from the field that had it.
    setFocus(field);
    if (field) {
        selectingFinger_ = id;
        field->pointAt(point, modifiers_.shift);
        return;
    }
    down_.push_back(id);
    changes_.push_back({id, TouchPhase::Began, point});
}

void Input::fingerMoved(int id, Point at) {
    if (const auto field = focus(); field && id == selectingFinger_) {
        // True stands where the press passed the shift key, so a drag acts like a press with shift
        // held.
        field->pointAt(logical(at), true);
    }
    if (isDown(id)) {
        changes_.push_back({id, TouchPhase::Moved, logical(at)});
    }
}

void Input::fingerUp(int id, Point at) {
    if (id == selectingFinger_) {
        selectingFinger_ = NO_FINGER;
    }
    if (isDown(id)) {
        std::erase(down_, id);
        changes_.push_back({id, TouchPhase::Ended, logical(at)});
    }
}

void Input::deliverTouches() {
    while (!changes_.empty()) {
        // The changes leave the queue before the root hears of them, so a handler that comes back
        // here does not deliver them twice. At least one change goes each round, which ends the
        // loop.
        changes_.erase(changes_.begin(), changes_.begin() + static_cast<std::ptrdiff_t>(applyOneEvent()));
        stage_.root().touch(touches_);
        // An ended touch stays for the one event that reports its end.
        std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    }
}

void Input::keyDown(int keyCode) {
    deliverTouches();
    const KeyEvent event = track(keyCode, true);
    stage_.root().keyDown(event);
    // Focus is looked up after the root has heard the key, so a handler that moves the focus also
    // decides which field gets the key.
    if (const auto field = focus()) {
        field->keyDown(event, stage_.window());
        if (keyCode == KeyCode::BACK || keyCode == KeyCode::ESCAPE) {
            setFocus(nullptr);
        }
    }
}

void Input::keyUp(int keyCode) {
    deliverTouches();
    stage_.root().keyUp(track(keyCode, false));
}

void Input::text(std::string_view typed) {
    deliverTouches();
    if (const auto field = focus()) {
        field->type(typed);
    }
}

void Input::wheel(int notches) {
    deliverTouches();
    stage_.root().wheel(notches);
}

std::shared_ptr<TextField> Input::focus() const {
    auto field = focus_.lock();
    return field && field->onStage() ? field : nullptr;
}

void Input::setFocus(const std::shared_ptr<TextField>& field) {
    // Reads `focus_` itself, so a field that has left the stage is still told. The former field
    // goes first, so that focusing the same field again leaves it focused.
    if (const auto former = focus_.lock()) {
        former->setFocused(false);
    }
    focus_ = field;
    if (field) {
        field->setFocused(true);
    }
    stage_.window().acceptText(field != nullptr);
}

Point Input::logical(Point device) const {
    const StageRoot& root = stage_.root();
    return {device.x / root.scaleX, device.y / root.scaleY};
}

std::shared_ptr<TextField> Input::fieldAt(Point point) const {
    std::shared_ptr<TextField> topmost;
    stage_.root().forEachVisible([&](Node& node) {
        if (auto* field = dynamic_cast<TextField*>(&node); field != nullptr && field->editable && field->hits(point)) {
            // Each hit replaces the one before, so the last field visited wins.
            topmost = field->shared<TextField>();
        }
    });
    return topmost;
}

bool Input::isDown(int id) const {
    return std::ranges::count(down_, id) > 0;
}

std::size_t Input::applyOneEvent() {
    // Fingers without a change in this event are thereby reported as resting, with no movement.
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.previous = touch.position;
    }
    std::size_t applied = 0;
    for (const Change& change : changes_) {
        auto touch = std::ranges::find(touches_, change.id, &Touch::id);
        if (touch == touches_.end()) {
            touch =
                touches_.insert(touches_.end(), {.id = change.id, .position = change.point, .previous = change.point});
        } else if (touch->phase != TouchPhase::Stationary) {
            // A second change to one finger waits for the next event. With 1 began, 2 began, 1
            // moved in the queue, the first two are applied and the answer is 2; the move starts
            // the next event.
            break;
        }
        touch->phase = change.phase;
        touch->position = change.point;
        ++applied;
    }
    return applied;
}

KeyEvent Input::track(int keyCode, bool down) {
    modifiers_.keyCode = keyCode;
    // The modifiers last from event to event; only their own key changes them.
    modifiers_.shift = keyCode == KeyCode::SHIFT ? down : modifiers_.shift;
    modifiers_.control = keyCode == KeyCode::CONTROL ? down : modifiers_.control;
    return modifiers_;
}

} // namespace nl
