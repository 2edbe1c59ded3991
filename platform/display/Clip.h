#pragma once

#include "platform/display/Image.h"

#include <vector>

namespace nl {

/// The pictures of a clip. Shared, since a lake is hundreds of clips of the same long sequence.
using Frames = std::shared_ptr<const std::vector<Picture>>;

/// An image that loops through frames on the animation clock for as long as it is on the stage.
class Clip : public Image {
public:
    Clip(Frames frames, double framesPerSecond);
    Clip(std::vector<Picture> frames, double framesPerSecond);

    bool animated() const override { return true; }
    void advance(double seconds) override;

private:
    Frames frames_;
    double framesPerSecond_;
    double time_ = 0;
};

} // namespace nl
