// How Game turns raw fingers and keys into the current screen's gestures.

#include "code/Game.h"

#include "code/gui/story/Tip.h"
#include "code/utils/Key.h"

namespace nl {
namespace {

/// A finger that lifts nearer than this to where it last was has tapped.
constexpr double TAP_DISTANCE = 5;

} // namespace

void Game::touch(std::span<const Touch> touches) {
    if (Tip::tip) {
        touching = false;
        fingersDown = 0;
        if (touches.size() == 1 && touches.front().phase == TouchPhase::Began) {
            Tip::tip->tap();
        }
        return;
    }
    if (fader || !panel) {
        return;
    }
    for (const Touch& touch : touches) {
        // A lift is handled even under `touchLock`, since the lift of the last finger is what
        // releases the lock.
        if (touch.phase == TouchPhase::Ended) {
            fingerUp(touch);
        } else if (touch.phase == TouchPhase::Began && !touchLock) {
            fingerDown(touch);
        } else if (touch.phase == TouchPhase::Moved && !touchLock) {
            fingerMoved(touch);
        }
    }
}

void Game::fingerDown(const Touch& touch) {
    touching = true;
    // The total is the most fingers held at once in this gesture. After two go down and one lifts,
    // it is still 2, so the finger that remains neither drags nor taps.
    fingersTotal = std::max(fingersTotal, ++fingersDown);
    if (fingersDown == 1) {
        panel->touchDown(touch);
        touchLastPos = touch.position;
    }
}

void Game::fingerMoved(const Touch& touch) {
    if (fingersDown == 1 && fingersTotal == 1) {
        // The offset is the last position minus the new one: a finger that goes from x 100 to 90
        // reports +10.
        panel->touchMoved(touch, touchLastPos - touch.position);
    }
    touchLastPos = touch.position;
}

void Game::fingerUp(const Touch& touch) {
    // The floor absorbs a lift whose press was not counted, such as one made during a fade.
    fingersDown = std::max(fingersDown - 1, 0);
    if (fingersDown == 0 && touchLock) {
        touchLock = false;
    } else if (fingersDown == 0 && fingersTotal != 0) {
        if (fingersTotal == 1 && (touch.position - touchLastPos).length() < TAP_DISTANCE) {
            panel->tap(touch);
        }
        panel->touchUp(touch);
        fingersTotal = 0;
    }
    touching = false;
}

void Game::keyDown(const KeyEvent& event) {
    if (!panel || fader || stage().input().focus()) {
        return;
    }
    if (event.keyCode == Key::BACK || (event.keyCode == Key::ESCAPE && !panel->usesEscape())) {
        panel->back();
    } else {
        panel->keyDown(event);
    }
    Key::down(event.keyCode);
}

// Unlike presses, releases pass during a fade too, so a key that was held when it began still gets
// its `Key::up`.
void Game::keyUp(const KeyEvent& event) {
    if (panel) {
        panel->keyUp(event);
        Key::up(event.keyCode);
    }
}

void Game::wheel(int notches) {
    if (panel && !fader) {
        panel->wheel(notches);
    }
}

} // namespace nl
