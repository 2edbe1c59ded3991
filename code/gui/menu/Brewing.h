#pragma once

#include "code/utils/Ephemeral.h"

#include <span>

namespace nl {

class Model;
class ParticleEffect;

/// The show of a potion being brewed: two species spiral into each other, or one stands and condenses, and then a
/// burst of the potion's colour takes them.
class Brewing : public Ephemeral {
public:
    /// Of one or two species.
    Brewing(std::span<const std::string> species, Point centre, Rgb colour);

    void update() override;

private:
    struct Figure {
        std::shared_ptr<Model> model;
        /// How far its core lies below its feet; a negative number.
        double coreOffset;
    };

    int duration() const;
    void placeFigures();
    void burst();
    void dissolve();

    Point centre_;
    Rgb colour_;
    std::vector<Figure> figures_;
    int frame_ = 1;
    std::shared_ptr<ParticleEffect> burst_;
};

} // namespace nl
