#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace nl {

/// The heart whose size, pace and colour show how excited a combatant is.
class EmotionHeart : public Container {
public:
    /// The aura colour of the combatant's mood, which the heart then glows in. A change shows at the next `setup`.
    std::optional<Rgb> mood;
    /// How far the beat has come, from 0 to 199.
    int thump = 0;

    /// `lifeType` is 0 for miasma, 1 for the living, 2 for a robot and 3 for a deity.
    EmotionHeart(double atX, double atY, double emotion, int lifeType = 0, std::optional<Rgb> aura = std::nullopt);

    /// `emotion` runs from 0 to 1.
    void setup(double emotion);
    /// One frame of the beat, at the new emotion if one is given.
    void update(std::optional<double> emotion = std::nullopt);

private:
    void showBeat(int beat);

    std::shared_ptr<Image> image_;
    Rgb lifeColour_;
    double emotion_ = 0;
    int basePicture_ = 0;
    int speed_ = 1;
    int beat_ = 0;
    bool glowing_ = false;
};

} // namespace nl
