/*
 * Animates a heart by swapping pictures as `thump` counts through a beat. `setup` derives picture
 * set, pace and tint from the emotion, and `update` advances the count.
 */
#include "code/gui/widgets/EmotionHeart.h"

#include "code/utils/Assets.h"
#include "code/utils/Colour.h"
#include "platform/runtime/Numbers.h"

#include <array>

namespace nl {
namespace {

constexpr std::array<Rgb, 4> LIFE_COLOURS{0x5F3776, 0x1E7FFF, 0xAAAAAA, 0xFFDCAA};
constexpr int BEAT_LENGTH = 200;
constexpr int FIRST_SQUEEZE = 100;
constexpr int SECOND_SQUEEZE = 150;
constexpr double GLOW_MARGIN = 3;

} // namespace

EmotionHeart::EmotionHeart(double atX, double atY, double emotion, int lifeType, std::optional<Rgb> aura)
    : Container(atX, atY), mood(aura), image_(make<Image>()), lifeColour_(LIFE_COLOURS.at(lifeType)) {
    setup(emotion);
}

void EmotionHeart::setup(double emotion) {
    emotion_ = emotion;
    // Stronger emotion picks a lower base, to which `showBeat` adds 0 to 2: full emotion uses
    // pictures 0 to 2, none uses 5 to 7.
    basePicture_ = emotion >= 1 ? 0 : emotion <= 0 ? 5 : 4 - toInt(emotion * 3.9);
    // At emotion 1 the speed is 10 and a beat lasts 20 frames; at 0 it is 1 and lasts 200.
    speed_ = toInt(1 + emotion * 9);
    glowing_ = mood.has_value();
    image_->tint = mood.value_or(Colour::darken(Colour::resaturate(lifeColour_, emotion), (1 - emotion) / 2));
    image_->x = image_->y = glowing_ ? -GLOW_MARGIN : 0;
    showBeat(0);
}

void EmotionHeart::update(std::optional<double> emotion) {
    if (emotion && *emotion != emotion_) {
        // This shows stage 0 but keeps `thump`, so the test below restores the right stage in the
        // same frame.
        setup(*emotion);
    }
    thump += speed_;
    if (thump >= BEAT_LENGTH) {
        thump = 0;
    }
    if (const int beat = thump >= SECOND_SQUEEZE ? 2 : thump >= FIRST_SQUEEZE ? 1 : 0; beat != beat_) {
        showBeat(beat);
    }
}

void EmotionHeart::showBeat(int beat) {
    beat_ = beat;
    image_->picture = Assets::guiPicture("heart" + std::to_string(basePicture_ + beat) + (glowing_ ? "_glow" : ""));
}

} // namespace nl
