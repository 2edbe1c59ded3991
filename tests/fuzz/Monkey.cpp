/*
 * Sends random touches, keys, text and waits to the driver until enough frames have run. play()
 * repeats act(), which picks one kind of input and asks target() where to touch; both are virtual,
 * so a subclass can steer them. Finger 0 does the taps and drags and is lifted again within the
 * same call. Other fingers and pressed keys stay down from act to act, recorded in two members so
 * that letGo() can release them all.
 */
#include "tests/fuzz/Monkey.h"

#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "platform/display/Stage.h"
#include "tests/fuzz/Hostile.h"
#include "tests/support/Chance.h"
#include "tools/drive/Driver.h"

#include <utility>

namespace nl {
namespace {

// clang-format off
constexpr auto KEYS = std::to_array<int>({
    KeyCode::LEFT, KeyCode::UP, KeyCode::RIGHT, KeyCode::DOWN, KeyCode::X, KeyCode::X, KeyCode::Z, KeyCode::ENTER,
    KeyCode::ESCAPE, KeyCode::BACK, KeyCode::MENU, KeyCode::SPACE, KeyCode::SHIFT, KeyCode::CONTROL, KeyCode::DELETE,
    KeyCode::BACKSPACE, KeyCode::TAB, KeyCode::HOME, KeyCode::END, KeyCode::U, KeyCode::Y, 'A', 'C', 'V',
});
// clang-format on

constexpr int SPARE_FINGERS = 3;
/// A dragged finger can leave the window.
constexpr double OVERSHOOT = 40;
constexpr int LONGEST_DRAG = 40;
constexpr int LONGEST_PAUSE = 150;

Point anywhere(double beyond = 0) {
    return {Random::between(-beyond, Screen::W + beyond), Random::between(-beyond, Screen::H + beyond)};
}

} // namespace

void Monkey::play(int frames) {
    // Counts the driver's frames and not the acts, since an act may take none. The last act may
    // run past the end.
    for (const int end = driver_.framesRun() + frames; driver_.framesRun() < end;) {
        act();
        if (oneIn(400)) {
            driver_.screenshot();
        } else if (oneIn(10)) {
            driver_.stage().batch();
        }
    }
    letGo();
}

void Monkey::act() {
    // Most screens heed only a lone finger, so the others do not stay for long.
    if (oneIn(6)) {
        letGo();
    }
    // Typing comes on top of the action chosen below and does not replace it.
    if (driver_.stage().input().focus() && oneIn(2)) {
        driver_.type(hostile::text());
    }
    // Half of the sixteen outcomes fall to the default, a tap.
    switch (Random::below(16)) {
    case 0: drag(); break;
    case 1: driver_.twoFingerTap(target()); break;
    case 2: useFinger(); break;
    case 3: useKey(); break;
    case 4:
    case 5: driver_.key(anyOf(KEYS)); break;
    case 6: driver_.wheel(Random::below(11) - 5); break;
    // One wait in five may last up to 149 frames, the others at most 14.
    case 7: driver_.wait(Random::below(oneIn(5) ? LONGEST_PAUSE : 15)); break;
    default: tap(target()); break;
    }
}

Point Monkey::target() const {
    const bool wantsLabel = oneIn(2);
    std::vector<const Node*> seen;
    driver_.stage().root().forEachVisible([&](Node& node) {
        // Looks either for labels or for nodes that hold no others, so containers themselves are
        // not aimed at.
        if (wantsLabel ? dynamic_cast<Label*>(&node) != nullptr : node.asContainer() == nullptr) {
            seen.push_back(&node);
        }
    });
    // Cut to the screen, so a node that lies wholly outside comes out empty, as does an empty
    // list. Both lead to a point anywhere on the screen.
    const Rect area = seen.empty() ? Rect{} : anyOf(seen)->screenBounds().intersected({0, 0, Screen::W, Screen::H});
    if (area.empty() || oneIn(5)) {
        return anywhere();
    }
    return {area.x + Random::real() * area.width, area.y + Random::real() * area.height};
}

/// Sometimes twice, which confirms a choice; and sometimes faster than a frame.
void Monkey::tap(Point at) {
    do {
        driver_.down(0, at);
        // With no wait, the finger goes down and up within the same frame.
        driver_.wait(Random::below(2));
        driver_.up(0, at);
        driver_.wait(Random::below(3));
    } while (oneIn(3));
}

void Monkey::drag() {
    const Point from = target();
    const Point to = oneIn(2) ? target() : anywhere(OVERSHOOT);
    driver_.down(0, from);
    const int frames = 1 + Random::below(LONGEST_DRAG);
    for (int frame = 1; frame <= frames; ++frame) {
        // Moves in equal parts: 100 pixels in 4 frames give 25, 50, 75 and 100. The last move
        // reaches the very point where the finger is lifted.
        driver_.move(0, from + (to - from) * (static_cast<double>(frame) / frames));
        driver_.wait();
        if (oneIn(LONGEST_DRAG)) {
            useKey();
        }
    }
    driver_.up(0, to);
}

void Monkey::useFinger() {
    // Numbers 2 to 4, which keeps them apart from finger 0.
    const int id = 2 + Random::below(SPARE_FINGERS);
    if (!fingers_.contains(id)) {
        driver_.down(id, fingers_[id] = target());
    } else if (oneIn(2)) {
        driver_.move(id, fingers_[id] = anywhere(OVERSHOOT));
    } else {
        // Taking the entry out yields the finger's last position, so it is lifted where it was.
        driver_.up(id, fingers_.extract(id).mapped());
    }
}

void Monkey::useKey() {
    // A key that is already held is pressed again but stored once, so one release is enough for
    // it.
    driver_.press(*keys_.insert(anyOf(KEYS)).first);
}

void Monkey::letGo() {
    // The members are emptied first, and the loop runs over what they held.
    for (const auto& [id, at] : std::exchange(fingers_, {})) {
        driver_.up(id, at);
    }
    for (const int key : std::exchange(keys_, {})) {
        driver_.release(key);
    }
}

} // namespace nl
