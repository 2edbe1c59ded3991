#include "code/conv/Conversation.h"
#include "code/field/ArrowKeys.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Key.h"

#include <utility>

namespace nl {

void Field::tap(const Touch& touch) {
    if (quickMenuActive()) {
        smenu->tap(touch);
    } else if (popup) {
        popup->tap(touch);
    } else if (conv && frozen == 0 && !conv->zDown) {
        conv->tap(touch);
    }
}

void Field::touchDown(const Touch& touch) {
    poppedBlob_ = false;
    if (quickMenuActive()) {
        smenu->touchDown(touch);
    } else if (chatAlert_ && chatAlert_->hits(touch.position)) {
        Director::SELF->showTip("CHAT");
    } else if (popup) {
        popup->touchDown(touch);
    } else if (!conv) {
        poppedBlob_ = blobscape->popAt(touch.position);
        if (!poppedBlob_) {
            mjoy->touchDown(touch);
        }
    }
}

void Field::touchUp(const Touch& touch) {
    if (quickMenuActive()) {
        smenu->touchUp(touch);
    } else if (std::exchange(poppedBlob_, false)) {
        return;
    } else if (popup) {
        popup->touchUp(touch);
    } else if (!conv) {
        mjoy->touchUp(touch);
    }
}

void Field::touchMoved(const Touch& touch, Point by) {
    if (quickMenuActive()) {
        return;
    }
    if (popup) {
        popup->touchMoved(touch, by);
    } else if (!conv) {
        mjoy->touchMoved(touch);
    }
}

void Field::keyDown(const KeyEvent& event) {
    if (popup) {
        popup->keyDown(event);
        return;
    }
    if (frozen > 0) {
        return;
    }
    if (conv) {
        conv->keyDown(event);
    } else if (Key::isConfirm(event.keyCode) && !PC->isBusy()) {
        actBeneathQuickMenu();
    } else if (event.keyCode == Key::ENTER && !Key::isDown(Key::ENTER) && !PC->isBusy() && !WORLD_MAP_MODE) {
        toggleQuickMenu();
    }
}

/// The quick menu takes no keys, so the action button reaches the faced tile even while the strip is open. Whatever
/// the button meets takes the strip's place before it begins: the strip holds the field still and takes the touches,
/// so beneath it a conversation could not type on, a scripted walk or a warp's arrival scene could not move, and the
/// strip's buttons could save or chat in the middle of it.
void Field::actBeneathQuickMenu() {
    if (quickMenuActive() && facesSomething()) {
        smenu->putAway();
    }
    action();
}

void Field::walkByKeys() {
    for (const auto& [code, way] : ARROW_KEYS) {
        if (Key::isDown(code)) {
            movePC(stepOf(way));
            PC->running = Key::cancelDown();
            return;
        }
    }
}

} // namespace nl
