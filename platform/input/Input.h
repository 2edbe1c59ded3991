#pragma once

#include "platform/input/Events.h"

#include <memory>
#include <string_view>
#include <vector>

namespace nl {

class Stage;
class TextField;

/// Takes raw fingers and keys, from the window or from a script, and hands them to a text field or the stage's root.
class Input {
public:
    /// Without `multitouch`, only the first finger down counts.
    Input(Stage& stage, bool multitouch) : stage_(stage), multitouch_(multitouch) {}

    /// Points are in device pixels. The touches wait for `deliverTouches`, but a text field takes its finger at once.
    void fingerDown(int id, Point at);
    void fingerMoved(int id, Point at);
    void fingerUp(int id, Point at);
    /// Hands the root the touches that changed since the last call, in as few events as keep each finger to one change
    /// an event, so that fingers that came down together reach it together.
    void deliverTouches();

    /// These go to the root at once, after the touches that came before them, so that the root hears everything in
    /// the order it was done. A held key's repeats come as further presses.
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void text(std::string_view typed);
    void wheel(int notches);

    /// The text field that has the keyboard, if any. A field loses it on leaving the stage.
    std::shared_ptr<TextField> focus() const;
    /// Null takes the keyboard back from any field.
    void setFocus(const std::shared_ptr<TextField>& field);

private:
    struct Change {
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        Point point;
    };

    Point logical(Point device) const;
    std::shared_ptr<TextField> fieldAt(Point point) const;
    bool isDown(int id) const;
    /// Applies the changes at the front that concern different fingers, and answers how many that was.
    std::size_t applyOneEvent();
    KeyEvent track(int keyCode, bool down);

    Stage& stage_;
    bool multitouch_;
    /// The fingers down, as the window has told of them.
    std::vector<int> down_;
    /// What the root has not heard yet, oldest first.
    std::vector<Change> changes_;
    /// The touches as the root last heard them.
    std::vector<Touch> touches_;
    std::weak_ptr<TextField> focus_;
    /// The finger that went down on the focused field and now drags its selection.
    int selectingFinger_ = NO_FINGER;
    KeyEvent modifiers_;

    static constexpr int NO_FINGER = -1;
};

} // namespace nl
