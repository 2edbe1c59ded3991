/*
 * Plays a group of emitters as one display object. `create` looks an effect up in the loaded
 * library, builds it through `fromXML`, then places and tints it. `emitters` keeps the full set
 * for saving and cloning, while the display children are those still playing; `update` drops the
 * dead ones from the display and marks the effect for discarding once none is left.
 */
#include "code/pfx/ParticleEffect.h"

#include "platform/runtime/Log.h"

#include <array>

namespace nl {

std::shared_ptr<ParticleEffect> ParticleEffect::create(std::string_view id, double atX, double atY, bool flip,
                                                       std::optional<Rgb> tint) {
    const XmlElement* element = DATABASE.child(id);
    if (element == nullptr) {
        Log::warn("The particle library has no effect \"{}\"", id);
        // An effect without emitters has no children, so its first `update` sets `discard`.
        return std::make_shared<ParticleEffect>();
    }
    auto effect = fromXML(*element);
    effect->place(atX, atY, flip);
    if (tint) {
        effect->recolour(*tint);
    }
    return effect;
}

std::shared_ptr<ParticleEffect> ParticleEffect::fromXML(const XmlElement& element) {
    auto effect = std::make_shared<ParticleEffect>();
    effect->name = element.name;
    effect->wait = element.integer("wait");
    for (const XmlElement& child : element.children) {
        effect->addEmitter(Emitter::fromXML(child));
    }
    return effect;
}

XmlElement ParticleEffect::toXML() const {
    XmlElement element(name);
    element.set("wait", wait);
    for (const auto& emitter : emitters) {
        element.add(emitter->toXML());
    }
    return element;
}

std::shared_ptr<ParticleEffect> ParticleEffect::clone(double atX, double atY, bool flip) const {
    auto copy = fromXML(toXML());
    copy->place(atX, atY, flip);
    return copy;
}

void ParticleEffect::addEmitter(std::shared_ptr<Emitter> emitter) {
    // Inserting at the front puts later emitters beneath earlier ones, so the display order is the
    // reverse of the list. The list's line moves the pointer away and must come second.
    insert(emitter, 0);
    emitters.push_back(std::move(emitter));
}

void ParticleEffect::removeEmitter(Emitter& emitter) {
    // This comes before the list lets go, because the list may hold the last pointer that keeps
    // `emitter` alive.
    remove(emitter);
    std::erase_if(emitters, [&](const auto& listed) { return listed.get() == &emitter; });
}

void ParticleEffect::update() {
    // The loop runs over the list and not the children, so taking a dead emitter off the display
    // does not disturb it.
    for (const auto& emitter : emitters) {
        if (holds(*emitter)) {
            emitter->update();
        }
        if (emitter->isDead()) {
            remove(*emitter);
        }
    }
    discard = children().empty();
}

void ParticleEffect::clear() {
    Ephemeral::clear();
    emitters.clear();
}

void ParticleEffect::place(double atX, double atY, bool flip) {
    moveTo(atX, atY);
    // The mirroring is about the effect's own origin, so a flipped effect stays at the same point
    // and throws the other way.
    scaleX = flip ? -1 : 1;
}

void ParticleEffect::recolour(Rgb tint) {
    // By position: the first and third emitters start in the tint, while the second keeps its
    // starting colour and blends towards it.
    constexpr std::array TINTED{&EmitterSettings::colour, &EmitterSettings::colour2, &EmitterSettings::colour};
    // An effect may have fewer than three emitters. The padding to six digits keeps leading zeros,
    // so 0x00FF00 becomes "00ff00".
    for (std::size_t i = 0; i < std::min(TINTED.size(), emitters.size()); ++i) {
        (*emitters[i]).*TINTED[i] = fmt::format("{:06x}", tint);
    }
}

} // namespace nl
