/*
 * Conversations and pop-ups each have one slot in the field, and filling a slot first ends or
 * removes what was in it. Touches reach the joypad only while both slots are empty, so both ways
 * of filling one also clear the joypad's gesture. A warp is parked in `warpDest_` and carried out
 * by `warpDone`, at once or when the fade calls back. A conversation that waits for a warp or a
 * battle is resumed here, by lowering `waiting` and calling `next`.
 */
#include "code/battle/Battle.h"
#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/field/Prop.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/Screenshot.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/FrameEnd.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace nl {
namespace {

/// From the screen's top right corner.
constexpr Point CHAT_ALERT_OFFSET{-24, 8};
constexpr int CHAT_ALERT_FRAMES = 100;
constexpr double BLACKOUT_SPEED = 1.0 / 20;

// Takes the field's own pointer by reference, so that the slot is empty afterwards and the next
// test of it finds nothing there.
void discard(std::shared_ptr<Node>& node) {
    if (node) {
        node->removeFromParent();
        node.reset();
    }
}

} // namespace

void Field::talk(std::shared_ptr<FieldObject> who, std::shared_ptr<Conversation> conversation) {
    if (!conversation) {
        const auto stored = episode->findConv(who->conv);
        if (!stored) {
            Log::debug("{} {} has nothing to say", who->className(), who->id);
            return;
        }
        conversation = stored->clone();
    }
    if (conv) {
        // Must come before `end`, which can empty `conv` through `conversationEnded`.
        conversation->follow(*conv);
        conv->end();
    }
    mjoy->clear();
    // The slot is filled before `next`, whose commands may look at it. The local pointer keeps the
    // conversation alive even if they end it.
    conv = conversation;
    conv->talking = std::move(who);
    const auto shown = conv->next();
    // Its commands may already have ended it, or begun another.
    if (conv == conversation) {
        add(shown);
    }
    fadeBlobs();
}

void Field::conversationEnded(const Conversation& ended) {
    // A conversation that is no longer the current one leaves its successor in place.
    if (conv.get() == &ended) {
        // The caller is the conversation itself, so letting go of the last pointer here would
        // destroy it in the middle of its own method.
        keepUntilFrameEnd(std::exchange(conv, nullptr));
    }
    if (const auto dummy = std::exchange(Prop::TEMP, nullptr); dummy && dummy->room) {
        dummy->room->remove(dummy);
    }
    mjoy->clear();
}

void Field::showPopup(std::shared_ptr<Panel> shown) {
    removePopup();
    mjoy->clear();
    popup = add(std::move(shown));
    fadeBlobs();
}

void Field::removePopup() {
    // The slot is emptied before `close` runs, so a call back into `removePopup` from there finds
    // nothing to do.
    if (const auto closing = std::exchange(popup, nullptr)) {
        keepUntilFrameEnd(closing);
        closing->close();
        closing->removeFromParent();
    }
}

// A leader without company gets a conversation with itself instead of the list: type `abc` looks
// for `t_abc_abc`, and nothing opens if the episode has none.
void Field::openChat() {
    if (GameData::party.size() > 1) {
        showPopup(makeChatPopup());
    } else if (const auto thoughts = episode->findConvByName(fmt::format("t_{0}_{0}", PC->type))) {
        talk(PC, thoughts->clone());
    }
}

void Field::openMenu() {
    blobscape->removeBlobs();
    Director::SELF->showMenu();
}

void Field::toggleQuickMenu() {
    // While the strip is active it gets the release of the touch, so the joypad would be left with
    // a gesture that never ends.
    mjoy->clear();
    smenu->toggle();
}

void Field::showChatAlert() {
    discard(chatAlert_);
    chatAlert_ = add(Assets::guimg("newChats", Screen::W + CHAT_ALERT_OFFSET.x, CHAT_ALERT_OFFSET.y));
    alertCount_ = CHAT_ALERT_FRAMES;
    Audio::sfx("ding");
}

void Field::fadeChatAlert() {
    if (alertCount_ > 0) {
        --alertCount_;
    } else if (const auto alert = chatAlert_) {
        // The copy keeps the picture alive while the callback empties `chatAlert_` in the middle
        // of the fade.
        alert->bringToFront();
        Misc::fadeTrans(*alert, -1, [this] { discard(chatAlert_); });
    }
}

void Field::blackout(bool instant) {
    // A cover that is still darkening counts as being there, so a second call turns it round.
    // `instant` matters only when a cover is drawn.
    if (blackoutCover_) {
        blackoutFade_ = -1;
        return;
    }
    blackoutCover_ = make<Quad>(0, 0, Screen::W, Screen::H, MenuPalette::BLACK, instant ? 1 : 0);
    // 1 darkens, -1 lifts and 0 leaves the cover as it is.
    blackoutFade_ = instant ? 0 : 1;
}

void Field::fadeBlackout() {
    if (const auto cover = blackoutCover_) {
        blackoutFade_ = Misc::fadeTrans(
            *cover, blackoutFade_, [this] { discard(blackoutCover_); }, BLACKOUT_SPEED);
    }
}

void Field::warp(std::shared_ptr<Room> to, Tile tile, std::optional<Facing> dir, double speed) {
    // A second warp asked for during a fade replaces the first destination. The first callback to
    // run takes it, and a later one finds none and returns.
    warpDest_ = Spot{std::move(to), tile, dir};
    if (speed == INSTANT) {
        warpDone();
    } else {
        // The callback shares ownership of the field, which therefore outlives the fade.
        Director::SELF->fade([field = shared<Field>()] { field->warpDone(); },
                             speed == 0 ? FadeTrans::SPEED_FAST : speed);
    }
    // Tested only now, because an instant warp has already run its arrival and may have ended the
    // conversation.
    if (conv) {
        conv->resetSpeakers();
    }
}

void Field::warpDone() {
    const std::optional<Spot> dest = std::exchange(warpDest_, std::nullopt);
    if (!dest) {
        return;
    }
    PC->abandonMove();
    // Set before the world map mode is settled, which goes by the new area's name.
    area = dest->room->area->shared_from_this();
    // A script may warp the party off the world map, which then has no node to end the mode: kept on, the party could
    // walk nowhere and open no menu.
    WORLD_MAP_MODE = WORLD_MAP_MODE && area->name == Area::WORLD_MAP;
    // The last argument holds back the room's own sweep. It is made further down, once the leader
    // faces the right way and a waiting conversation has gone on.
    setRoom(dest->room, dest->tile, true, true);
    if (dest->dir) {
        PC->setDir(*dest->dir);
    }
    if (conv && conv->waiting) {
        conv->waiting = false;
        conv->next();
    }
    triggerSweep();
    // A finger still down began its gesture in the old room and must not steer the party in the
    // new one.
    if (Director::fingersDown > 0) {
        Director::touchLock = true;
        mjoy->clear();
    }
    blobscape->removeBlobs();
}

void Field::startBattle(std::vector<std::shared_ptr<Stats>> foes, const std::string& music) {
    // The strip would show in the battle's opening picture, and hold the field unseen when it came back.
    if (quickMenuActive()) {
        smenu->putAway();
    }
    if (GameData::cleared.get("BATTLE_MUSIC_OFF").wholeNumber() == 0) {
        Audio::music(music, true);
    }
    Director::SELF->setPanel(Battle::create(std::move(foes), std::make_shared<Screenshot>()));
}

void Field::endBattle() {
    blobscape->endBattle(Battle::PLOT_MODE);
    // Coming back swept the triggers, and one of them may have begun the next battle.
    if (!onStage()) {
        return;
    }
    room->playMusic();
    // Only an action node resumes by itself after a battle. Before another kind of node the
    // conversation keeps waiting.
    const auto following = conv && conv->waiting ? conv->nextNode() : nullptr;
    if (following && following->mode == ConvNode::MODE_ACTION) {
        conv->waiting = false;
        conv->next();
    }
}

} // namespace nl
