/*
 * Runs one emitter frame by frame: `update` first ages the living particles, then counts down
 * `delay` and after it `dur`, throwing bursts on the way, and `paint` draws what is alive. The
 * settings themselves serve as the counters, so playing changes what `toXML` and `clone` give.
 * Loading and saving walk the field table of `EmitterSettings` and name no setting here.
 */
#include "code/pfx/Emitter.h"

#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Colour.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"
#include "platform/xml/Xml.h"

#include <utility>

namespace nl {

std::shared_ptr<Emitter> Emitter::fromXML(const XmlElement& element) {
    auto emitter = std::make_shared<Emitter>();
    emitter->name = element.attribute("name");
    emitter->moveTo(element.number("x"), element.number("y"));
    for (const Field& field : fields()) {
        // A number missing from the file becomes 0, not the default of a new emitter: without
        // `life` it is 0 rather than 100.
        field.write(*emitter, element.attribute(field.name, "0"));
    }
    return emitter;
}

XmlElement Emitter::toXML() const {
    XmlElement element("emitter");
    element.set("name", name).set("x", x).set("y", y);
    for (const Field& field : fields()) {
        element.set(field.name, field.read(*this));
    }
    return element;
}

// The trip through XML carries the name, the position and the settings as they stand now, but no
// living particles.
std::shared_ptr<Emitter> Emitter::clone() const {
    return fromXML(toXML());
}

void Emitter::update() {
    // Stepping comes before the burst, so new particles are first drawn where they were thrown.
    stepParticles();
    if (delay > 0) {
        --delay;
    } else if (dur > 0) {
        // `dur` counts down, so 10 with a `gap` of 4 bursts at 8 and 4, the first time two frames
        // in. A `gap` of 0 throws nothing and must not reach the remainder.
        if (gap != 0 && dur % gap == 0) {
            burst();
        }
        --dur;
        angle = toInt(angle + spin.second);
    }
    if (delay <= 0 && !sfx.empty()) {
        // The exchange empties `sfx`, so later frames do not play it again.
        Audio::sfx(std::exchange(sfx, {}));
    }
}

void Emitter::stepParticles() {
    std::erase_if(particles_, [this](Particle& particle) { return !particle.update(*this); });
    if (colour2.empty()) {
        return;
    }
    const Rgb first = Colour::fromDigits(colour);
    const Rgb second = Colour::fromDigits(colour2);
    for (Particle& particle : particles_) {
        const double age = 1 - static_cast<double>(particle.life) / life;
        // With 75 of 100 frames left the age is 0.25, which at a `blend` of 0.5 is halfway to the
        // second colour. A `blend` of 0 takes the second colour at once and avoids the division.
        particle.tint = Colour::blendedTone({first, second}, age < blend ? age / blend : 1);
    }
}

void Emitter::burst() {
    if (!picture_) {
        picture_ = Assets::guiPicture("particle" + std::to_string(f));
    }
    const Rgb tint = Colour::fromDigits(colour);
    for (int i = 0; i < ppf && particles_.size() < MAX_PARTICLES; ++i) {
        // `ppf` is a double, so the division keeps its fraction. Four over a range of 360 around
        // angle 0 go to -180, -90, 0 and 90; leaving out the far end keeps a full circle from
        // doubling a direction.
        const double share = even != 0 ? i / ppf : Random::real();
        particles_.emplace_back(*this, angle - range / 2.0 + share * range, tint);
    }
}

void Emitter::paint(Canvas& canvas, const DrawState& state) const {
    constexpr Transform CENTRED{.tx = -0.5, .ty = -0.5};
    // Like every GUI picture, a particle shows its pixels, glows included.
    const Blend blend = screen == 1 ? Blend::Screen : state.blend;
    for (const Particle& particle : particles_) {
        const auto place = Transform::of(particle.position, particle.size, particle.size, toRadians(particle.rotation));
        // `CENTRED` acts first, so the picture turns and grows about its middle.
        canvas.add({.place = state.transform * place * CENTRED,
                    .texture = picture_.texture.get(),
                    .source = picture_.source,
                    .tint = particle.tint,
                    .alpha = state.alpha * particle.opacity,
                    .blend = blend,
                    .smooth = false},
                   state.clip);
    }
}

} // namespace nl
