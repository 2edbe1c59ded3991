#pragma once

#include "platform/display/Container.h"

namespace nl {

class Field;

/// The encounter meter: an obelisk that fills as vortices are popped, and holds new ones off while it drains.
class EncountersObelisk : public Container {
public:
    /// Each number is also how fast the meter then drains.
    enum class Drain { None, AfterFilling, AfterBattle };

    /// These belong to the run of the program: no save holds them and no new episode resets them.
    static inline double fullness = 0;
    static inline Drain draining = Drain::None;

    EncountersObelisk(Field& field, double atX, double atY);

    void redraw();

    /// A vortex was popped.
    void fill();

    void update();

private:
    Field& field_;
};

} // namespace nl
