#pragma once

#include "platform/display/Container.h"
#include "platform/input/Events.h"

namespace nl {

/// A screen, or a part of one to which the screen forwards its input.
class Panel : public Container {
public:
    /// Each time it becomes the current screen, and each time it stops being that. Its children stay in between.
    virtual void open() {}
    virtual void close() {}

    /// Once a frame, unless a fade or a tip holds the screen.
    virtual void update() {}

    /// One finger lifted near where it last was; this also ends a drag. `touchUp` follows.
    virtual void tap(const Touch& /*touch*/) {}
    /// A gesture's first finger went down.
    virtual void touchDown(const Touch& /*touch*/) {}
    /// Its last finger lifted.
    virtual void touchUp(const Touch& /*touch*/) {}
    /// Its only finger moved; `by` leads from the new point back to the previous one.
    virtual void touchMoved(const Touch& /*touch*/, Point /*by*/) {}

    virtual void keyDown(const KeyEvent& /*event*/) {}
    virtual void keyUp(const KeyEvent& /*event*/) {}
    /// The device's back key, or Escape.
    virtual void back() {}

    /// The mouse wheel; positive is away from the user.
    virtual void wheel(int /*notches*/) {}
    /// A screen that answers true gets Escape as a key like any other.
    virtual bool usesEscape() const { return false; }
};

} // namespace nl
