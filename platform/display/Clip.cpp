/*
 * Turns accumulated time into the frame that an image shows.
 */
#include "platform/display/Clip.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Numbers.h"

namespace nl {

Clip::Clip(Frames frames, double framesPerSecond)
    : Image(frames->empty() ? Picture{} : frames->front()), frames_(std::move(frames)),
      framesPerSecond_(framesPerSecond) {}

Clip::Clip(std::vector<Picture> frames, double framesPerSecond)
    : Clip(std::make_shared<const std::vector<Picture>>(std::move(frames)), framesPerSecond) {}

void Clip::advance(double seconds) {
    time_ += seconds;
    if (!frames_->empty()) {
        // Chosen from the total time, not by stepping an index, so a long step skips frames. The
        // remainder makes it loop: with 4 frames, 5 shows frame 1.
        picture = (*frames_)[toInt((time_ + Clock::SLACK_SECONDS) * framesPerSecond_) % frames_->size()];
    }
}

} // namespace nl
