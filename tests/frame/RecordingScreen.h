#pragma once

#include "code/gui/widgets/Director.h"
#include "tests/support/GameTest.h"

#include <utility>

namespace nl {

/// A blank screen that notes what it is told.
struct RecordingScreen : Panel {
    std::string calls;
    int updates = 0;

    void update() override { ++updates; }
    void tap(const Touch& /*touch*/) override { calls += "tap "; }
    void touchDown(const Touch& /*touch*/) override { calls += "down "; }
    void touchMoved(const Touch& /*touch*/, Point by) override { calls += by.x < 0 ? "right " : "left "; }
    void touchUp(const Touch& /*touch*/) override { calls += "up" + std::to_string(Director::fingersTotal) + " "; }
    void keyDown(const KeyEvent& /*event*/) override { calls += "key "; }
    void back() override { calls += "back "; }
};

/// The game with a blank screen in place of the title.
class BlankScreenTest : public GameTest {
protected:
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();

    void SetUp() override {
        game();
        Director::SELF->setPanel(screen);
    }

    /// What the screen is told while the script runs.
    std::string callsOf(std::string_view script) {
        play(script);
        return std::exchange(screen->calls, {});
    }
};

} // namespace nl
