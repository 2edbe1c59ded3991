#include "code/gui/widgets/Director.h"

#include "code/utils/Audio.h"

namespace nl {

Director::Director(const Platform& platform) : platform_(platform) {
    SELF = this;
    assets = &platform.assets;
}

Director::~Director() {
    FIELD.reset();
    SELF = nullptr;
    assets = nullptr;
}

void Director::setPanel(std::shared_ptr<Panel> next) {
    if (const auto former = panel) {
        former->close();
        remove(*former);
    }
    panel = add(next);
    next->open();
}

void Director::fade(std::function<void()> action, double speed, bool musicToo) {
    const auto next = make<FadeTrans>(std::move(action), speed, musicToo);
    if (fader) {
        next->setAlpha(fader->alpha());
        remove(*fader);
    }
    // Only a fade that silences the music would ever raise it again.
    if (!next->silences()) {
        Audio::volume = 1;
    }
    fader = next;
}

void Director::stepFade() {
    // The action may start another fade, which then is `fader`.
    std::shared_ptr(fader)->update();
    if (fader->finished) {
        remove(*fader);
        fader.reset();
    } else {
        fader->bringToFront();
    }
}

} // namespace nl
