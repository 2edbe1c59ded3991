/*
 * Advances the game in small steps until it needs a decision. A step deals with a fade first, then
 * with a tip, and leaves the rest to the field or the battle, whichever is the current panel. True
 * means that it tapped or waited, so the state must be looked at afresh. Finished lines, tips and
 * pop-ups go through `turnPage`, which takes its pictures before the tap that moves on.
 */
#include "tools/drive/walkthrough/Reader.h"

#include "code/battle/Battle.h"
#include "code/conv/Conversation.h"
#include "code/field/Field.h"
#include "code/gui/story/Tip.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"
#include "tools/drive/Driver.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr int MAX_STEPS = 100'000;
constexpr int TIP_FADE_FRAMES = 11;

/// No button, box or list is ever here.
Point emptySpot() {
    return {1, Screen::H / 2};
}

} // namespace

void Reader::readOn() {
    for (int steps = 0; step(); ++steps) {
        if (steps == MAX_STEPS) {
            throw DriveError("the scene never ends");
        }
    }
}

void Reader::shootAll(const std::filesystem::path& folder) {
    album_ = folder;
    if (!album_.empty()) {
        create_directories(album_);
    }
}

bool Reader::step() {
    const Director& game = *Director::SELF;
    if (game.fader) {
        driver_.wait();
        return true;
    }
    if (Tip::tip) {
        driver_.wait(TIP_FADE_FRAMES);
        // It may have been fading out, and a tap on the field would read its signpost again.
        if (Tip::tip) {
            turnPage();
        }
        return true;
    }
    return game.panel == Field::SELF ? stepField() : game.panel == Battle::SELF && stepBattle();
}

bool Reader::stepField() {
    const Field& field = *Field::SELF;
    if (field.popup) {
        turnPage();
    } else if (field.conv && Field::frozen == 0) {
        readLine(*field.conv);
    } else if (field.partyIsFree() || field.smenu->active) {
        return false;
    } else {
        driver_.wait();
    }
    return true;
}

bool Reader::stepBattle() {
    const Battle& battle = *Battle::SELF;
    // The conversation is tested before the wheel, because a tutorial can talk while the wheel is
    // already there.
    if (battle.conv) {
        readLine(*battle.conv);
    } else if (battle.com) {
        return false;
    } else if (battle.canReact() || battle.isWon()) {
        driver_.tap(emptySpot());
    } else {
        driver_.wait();
    }
    return true;
}

void Reader::readLine(const Conversation& conversation) {
    // A finger that lifted during a fade counts as held until the next one lifts.
    const bool fingerStuck = conversation.zDown && Director::touching;
    if (!fingerStuck && (conversation.waiting || conversation.zDown)) {
        driver_.wait();
    } else if (fingerStuck || conversation.isTyping()) {
        // Either frees the stuck finger or comes while the line is still typing. The line is
        // counted and pictured only when a later step finds it complete.
        driver_.tap(emptySpot());
    } else {
        ++linesRead_;
        turnPage();
    }
}

void Reader::turnPage() {
    // A wish is dropped once its text has shown, so it gives one picture.
    std::erase_if(wanted_, [this](const auto& wish) {
        const bool shown = driver_.shows(wish.first);
        if (shown) {
            driver_.shot(wish.second);
        }
        return shown;
    });
    if (!album_.empty()) {
        // The number runs on when `shootAll` changes the folder, so a new album need not begin at
        // 0001.
        driver_.shot(album_ / fmt::format("{:04}.png", ++pictures_));
    }
    driver_.tap(emptySpot());
}

} // namespace nl
