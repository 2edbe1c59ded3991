#pragma once

#include "platform/input/Events.h"

#include <set>

namespace nl {

/// Which keys are held, and the groups of keys that mean the same.
///
/// A press is recorded after the screen has seen it, so inside `keyDown`, `isDown` tells a repeat from a fresh press.
class Key : public KeyCode {
public:
    static void down(int code) { held_.insert(code); }
    static void up(int code) { held_.erase(code); }
    static bool isDown(int code) { return held_.contains(code); }

    static bool isConfirm(int code) { return code == X || code == Q; }
    static bool isCancel(int code) { return code == Z || code == SEMICOLON || code == Y; }
    static bool cancelDown() { return std::ranges::any_of(held_, isCancel); }

private:
    static inline std::set<int> held_;
};

} // namespace nl
