/*
 * Draws two copies of one picture, tinted by sentiment, that turn against each other while the
 * whole fades in or out. Setting fading to -1 from outside starts the exit, at the end of which
 * the flower takes itself off its parent.
 */
#include "code/battle/SpellFlower.h"

#include "code/utils/Assets.h"
#include "code/utils/Misc.h"
#include "platform/runtime/Numbers.h"

namespace nl {

SpellFlower::SpellFlower(Sentiment sentiment)
    : small_(addLayer(sentiment, 0.5, 0.6)), big_(addLayer(sentiment, 0.7, 0.3)) {
    // Squashes both layers together to half height, so that the circle they turn in looks like one
    // lying on the ground.
    scaleY = 0.5;
    setAlpha(0);
}

std::shared_ptr<Node> SpellFlower::addLayer(Sentiment sentiment, double scale, double opacity) {
    const auto& colours = Type::SENTIMENT_AURA_COLOURS;
    // A sentiment without an aura colour leaves the picture white.
    auto layer = make<Image>(Assets::guiPicture("aster"), 0, 0, colours.has(sentiment) ? colours[sentiment] : WHITE);
    layer->centrePivot();
    layer->setScale(scale);
    layer->setAlpha(opacity);
    return layer;
}

void SpellFlower::advance(double /*seconds*/) {
    fading = Misc::fadeTrans(*this, fading, [this] { removeFromParent(); });
    // The turn is 3 and 2 degrees a call, whatever time has passed.
    small_->rotation += toRadians(3);
    big_->rotation -= toRadians(2);
}

} // namespace nl
