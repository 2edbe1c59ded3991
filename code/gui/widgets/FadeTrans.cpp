#include "code/gui/widgets/FadeTrans.h"

#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"

namespace nl {

FadeTrans::FadeTrans(std::function<void()> action, double speed, bool musicToo)
    : Quad(0, 0, Screen::W, Screen::H, MenuPalette::BLACK, 0), action_(std::move(action)), speed_(speed),
      silence_(musicToo || speed == SPEED_VERY_VERY_SLOW) {}

void FadeTrans::update() {
    setAlpha(alpha() + direction_ * speed_);
    const bool black = alpha() == 1;
    if (silence_ && black) {
        Audio::music(Audio::SILENCE, true);
    } else if (silence_) {
        Audio::volume = 1 - alpha();
    }

    if (direction_ > 0 && black && !Director::fadeWait) {
        direction_ = -1;
        if (action_) {
            action_();
        }
        // A finger that lifts during the fade is never counted; the lock lets the next lift put that right.
        Director::touchLock = Director::touchLock || Director::fingersDown != 0;
    } else if (direction_ < 0 && alpha() == 0) {
        finished = true;
    }
}

} // namespace nl
