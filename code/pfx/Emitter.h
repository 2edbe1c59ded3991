#pragma once

#include "code/pfx/EmitterSettings.h"
#include "code/pfx/Particle.h"
#include "platform/display/Node.h"
#include "platform/display/Picture.h"

#include <vector>

namespace nl {

struct XmlElement;

/// Throws bursts of particles for a while. Playing uses its `delay`, `dur`, `angle` and `sfx` up.
class Emitter : public Node, public EmitterSettings {
public:
    /// However much a library file asks for, no more than this many are alive at once.
    static constexpr std::size_t MAX_PARTICLES = 2000;

    // Of the two that the bases have, this is the one that the file and the editor mean.
    using EmitterSettings::blend;

    static std::shared_ptr<Emitter> fromXML(const XmlElement& element);
    XmlElement toXML() const;
    std::shared_ptr<Emitter> clone() const;

    void update();
    bool isDead() const { return dur <= 0 && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    Rect contentBounds() const override { return {}; }
    void paint(Canvas& canvas, const DrawState& state) const override;

private:
    void stepParticles();
    void burst();

    Picture picture_;
    std::vector<Particle> particles_;
};

} // namespace nl
