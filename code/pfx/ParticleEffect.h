#pragma once

#include "code/pfx/Emitter.h"
#include "code/utils/Ephemeral.h"
#include "platform/xml/Xml.h"

namespace nl {

/// A named set of emitters from the particle library, "pfx.xml". Its `name` is its element's name there.
class ParticleEffect : public Ephemeral {
public:
    /// The library's root element.
    static inline XmlElement DATABASE;

    /// Kept for the file; playing does not use it.
    int wait = 80;
    /// The first is drawn on top. A dead one leaves the display but stays here.
    std::vector<std::shared_ptr<Emitter>> emitters;

    ParticleEffect() { name = "_unnamed"; }

    /// A `tint` recolours the first three emitters. An unknown id is logged and gives an effect that is over at once.
    static std::shared_ptr<ParticleEffect> create(std::string_view id, double atX = 0, double atY = 0,
                                                  bool flip = false, std::optional<Rgb> tint = std::nullopt);

    static std::shared_ptr<ParticleEffect> fromXML(const XmlElement& element);
    XmlElement toXML() const;
    std::shared_ptr<ParticleEffect> clone(double atX = 0, double atY = 0, bool flip = false) const;

    void addEmitter(std::shared_ptr<Emitter> emitter);
    void removeEmitter(Emitter& emitter);

    void update() override;
    void clear() override;

private:
    void place(double atX, double atY, bool flip);
    void recolour(Rgb tint);
};

} // namespace nl
