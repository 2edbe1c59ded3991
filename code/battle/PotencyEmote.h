#pragma once

#include "platform/display/Container.h"

namespace nl {

/// The face in a bubble that tells how much a skill would do. The stronger the skill, the harder it bobs.
class PotencyEmote : public Container {
public:
    /// 0 to 7.
    const int level;

    /// `box` is the corner of a status box on the screen. A party member's emote stands above it, a foe's below.
    PotencyEmote(int amount, Point box, bool above);

    /// What it covers of the screen while at rest.
    Rect area() const;
    void update();

private:
    double restY_;
    double phase_ = 0;
};

} // namespace nl
