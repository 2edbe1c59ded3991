#pragma once

#include "platform/display/Container.h"

#include <memory>
#include <span>
#include <vector>

namespace nl {

class ParticleEffect;

/// An encounter vortex: a flower of miasma that rises over the field, showing the foes that it carries.
class Blob : public Container {
public:
    /// `species` are the foes of entry `entry` of the room's encounter group.
    Blob(int entry, std::span<const int> species);

    /// One frame. While the field is `covered` a faded vortex stays away.
    void update(bool covered);

    /// Fades out, to come back when the field is clear or, if `permanent`, to die.
    void fade(bool permanent);
    void pop();

    bool atTop() const { return state_ == State::Rising && y <= 0; }
    bool popped() const { return burst_ != nullptr; }
    bool gone() const { return state_ == State::Gone; }

    /// The entry that it carries.
    const int eid;

private:
    enum class State { Rising, FadingOut, Waiting, FadingIn, Bursting, Gone };

    void addIcons(std::span<const int> species);
    void rise();
    void wait(bool covered);

    State state_ = State::Rising;
    bool die_ = false;
    double column_;
    /// The frames that it takes to reach the top, and how many of them have passed.
    int life_;
    int tick_ = 0;
    int waited_ = 0;
    std::shared_ptr<Node> core_;
    std::shared_ptr<Node> innerCore_;
    std::vector<std::shared_ptr<Node>> icons_;
    std::shared_ptr<ParticleEffect> burst_;
};

} // namespace nl
