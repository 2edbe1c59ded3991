#pragma once

#include "code/data/Type.h"
#include "platform/display/Container.h"

namespace nl {

/// The aura that turns under a casting puppet. It steps itself, and leaves once it has faded out.
class SpellFlower : public Container {
public:
    /// 1 fading in, -1 fading out, 0 steady.
    int fading = 1;

    explicit SpellFlower(Sentiment sentiment);

    bool animated() const override { return true; }
    void advance(double seconds) override;

private:
    std::shared_ptr<Node> addLayer(Sentiment sentiment, double scale, double opacity);

    std::shared_ptr<Node> small_;
    std::shared_ptr<Node> big_;
};

} // namespace nl
