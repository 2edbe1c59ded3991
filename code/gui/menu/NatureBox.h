#pragma once

#include "platform/display/Container.h"

namespace nl {

class Stats;

/// The character view's box of a member's excitement, willpower and runes.
class NatureBox : public Container {
public:
    NatureBox(const Stats& member, std::shared_ptr<Node> heart, double top);

    /// One frame of the runes' glow.
    void update();

private:
    void drawRune(std::size_t axis, int value, bool shifted);

    std::shared_ptr<Container> glowingRunes_ = std::make_shared<Container>();
};

} // namespace nl
