/*
 * Runs rounds and turns as a state machine. newRound() fills a sorted hat, drawFromHat() moves it
 * one by one into the order, and turn() takes the next able combatant from there. A party member
 * steps out, chooses, acts and steps back, while a foe chooses at once. The end of an animation
 * moves the state on, or a frame count that runs out does so in its place, and endTurn() leads
 * back to waiting.
 */
#include "code/battle/AI.h"
#include "code/battle/Battle.h"
#include "code/battle/BattleHud.h"
#include "code/battle/BattleScene.h"
#include "code/battle/Commands.h"
#include "code/data/GameData.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Audio.h"
#include "platform/runtime/Log.h"

namespace nl {
namespace {

constexpr int SHUFFLE_DELAY = 10;
constexpr int TURN_DELAY = 60;
/// Far longer than any battle animation. A puppet that takes longer lacks the event, and is not waited for.
constexpr int PUPPET_PATIENCE = 300;

} // namespace

void Battle::enter(State next) {
    state_ = next;
    // Call enter() before play(): play() may set the patience to 0, and this line would overwrite
    // that.
    patience_ = PUPPET_PATIENCE;
}

void Battle::newRound() {
    ++roundNum_;
    // Allies go in even when exhausted, since their place in the order is what counts their
    // exhaustion down. Fallen foes stay out.
    hat_ = GameData::allies();
    std::ranges::copy_if(foes, std::back_inserter(hat_), &Stats::alive);
    // Highest emotion first. The sort is stable, so equals keep the party ahead of the foes.
    std::ranges::stable_sort(hat_, std::greater(), &Stats::emotion);
    gui_->orderDisplay->redraw(roundNum_, order_);
    enter(State::Shuffling);
    delay_ = SHUFFLE_DELAY;
}

void Battle::drawFromHat() {
    // Needs a hat that is not empty. The last draw is followed by a pause of 60 instead of 10.
    order_.push_back(hat_.front());
    hat_.erase(hat_.begin());
    delay_ = hat_.empty() ? TURN_DELAY : SHUFFLE_DELAY;
    gui_->orderDisplay->redraw(roundNum_, order_);
    Audio::sfx("shuffle");
}

void Battle::turn() {
    enter(State::Waiting);
    // Tested ahead of the party, so if both sides are down it counts as victory.
    if (std::ranges::none_of(foes, &Stats::alive)) {
        // Victory follows by itself, once the last of them has faded.
        return;
    }
    if (std::ranges::none_of(GameData::allies(), &Stats::alive)) {
        enter(State::GameOver);
        // The callback shares ownership, which keeps the battle alive until the fade calls it.
        Director::SELF->fade([battle = shared<Battle>()] { battle->gameOver(); }, FadeTrans::SPEED_VERY_VERY_SLOW,
                             true);
        return;
    }
    const StatsPtr next = nextActor();
    // A null passes through here too and unlights the last box before the next round.
    gui_->light(next);
    if (!next) {
        newRound();
        return;
    }
    actor = next;
    Log::debug("{} takes a turn...", actor->name());
    stepto();
}

/// Takes combatants off the order up to the first who can act; null when the round is over.
StatsPtr Battle::nextActor() {
    while (!order_.empty()) {
        StatsPtr next = order_.front();
        order_.erase(order_.begin());
        if (next->alive()) {
            return next;
        }
        restExhausted(*next);
    }
    return nullptr;
}

void Battle::restExhausted(Stats& member) {
    if (member.kocount == 0) {
        return;
    }
    // A count of 2 drops to 1 at the first lost turn and to 0 at the next, which restores the
    // member. That turn is still lost, since nextActor() has already taken it off the order.
    if (--member.kocount == 0) {
        member.restore(false);
        play(member, "rise");
    }
    redrawBox(member);
}

void Battle::giveExtraTurn(StatsPtr foe) {
    order_.insert(order_.begin(), std::move(foe));
}

void Battle::stepto() {
    if (isP(*actor)) {
        enter(State::SteppingOut);
        play(*actor, "stepto");
    } else {
        turn2();
    }
}

void Battle::turn2() {
    enter(State::Choosing);
    if (isP(*actor)) {
        com = wheelLayer_->make<Commands>(*this, actor);
    } else {
        AI(*this, actor);
    }
}

void Battle::stepback() {
    // An event that comes after the turn has ended must not start another step.
    if (betweenTurns() || state_ == State::GameOver) {
        return;
    }
    finishSkill();
    enter(State::SteppingBack);
    play(*actor, "stepback");
}

void Battle::endstep() {
    if (state_ == State::SteppingOut) {
        // Sets the exact end of the way, as the last frame's ratio may have fallen short of 1.
        life_->stepOut(*actor, 1);
        turn2();
    } else if (state_ == State::SteppingBack) {
        life_->stepOut(*actor, 0);
        // showImpact() leaves the actor's puppet alone, so a member who went down in its own turn
        // falls here, when no step remains to be cut short.
        if (!actor->alive()) {
            play(*actor, "fall");
        }
        endTurn();
    }
}

void Battle::endTurn() {
    if (betweenTurns() || state_ == State::GameOver) {
        return;
    }
    finishSkill();
    if (com) {
        com->close();
    }
    enter(State::Waiting);
    delay_ = TURN_DELAY;
    // Comes after enter(), because a gain replaces State::Waiting with State::Integration.
    showIntegration();
}

/// One frame of a turn that an animation drives.
void Battle::followPuppet() {
    // A choice may take any length of time, so patience does not run down meanwhile.
    if (state_ == State::Choosing) {
        return;
    }
    Model& puppet = life_->modelOf(*actor);
    const bool stepping = state_ == State::SteppingOut || state_ == State::SteppingBack;
    if (stepping) {
        // The ratio is turned round for the way back: at 0.25 the puppet is still 0.75 of the way
        // out.
        life_->stepOut(*actor, state_ == State::SteppingOut ? puppet.ratio() : 1 - puppet.ratio());
    }
    // A patience of 300 runs out on the 300th frame; the 0 that play() sets runs out on the next
    // one.
    if (--patience_ > 0) {
        return;
    }
    Log::warn("The puppet {} did not raise \"{}\"", puppet.type, stepping ? "endstep" : "endturn");
    puppet.animate("idle");
    if (stepping) {
        endstep();
    } else if (isP(*actor)) {
        stepback();
    } else {
        endTurn();
    }
}

void Battle::play(const Stats& combatant, const char* animation) {
    const bool plays = life_->modelOf(combatant).animate(animation);
    // Animations of others do not drive the turn, so a missing one costs no more than the
    // movement.
    if (!plays && &combatant == actor.get()) {
        // No event can come of an animation that is not there.
        patience_ = 0;
    }
}

} // namespace nl
