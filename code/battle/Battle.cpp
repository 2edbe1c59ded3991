/*
 * Runs a battle from its set-up, through each frame, to the field or the game-over screen.
 * `create()` replaces `SELF` and resets the shared state before the scene is built. In `update()`,
 * the opening and then a conversation hold back the flow of turns; otherwise either the countdown
 * or the acting puppet moves it on. Calmed foes fade and leave `foes`, and once that list is empty
 * the battle is won. Both ways out go through `dismantle()`.
 */
#include "code/battle/Battle.h"

#include "code/battle/AI.h"
#include "code/battle/BattleBackground.h"
#include "code/battle/BattleHud.h"
#include "code/battle/BattleOpening.h"
#include "code/battle/BattleScene.h"
#include "code/battle/Commands.h"
#include "code/battle/VictoryBanner.h"
#include "code/conv/Conversation.h"
#include "code/data/GameData.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/runtime/FrameEnd.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"

#include <utility>

namespace nl {
namespace {

constexpr int OPENING_DELAY = 100;
constexpr int COMMENT_DELAY = 100;
constexpr int VICTORY_DELAY = 180;
constexpr int CALMING_FRAMES = 120;
constexpr double MESSAGE_Y = 200;

bool isTamable(const Stats& foe) {
    const bool isBoss = Encyclopaedia::BESTIARY.contains(foe.totemRefPure());
    return foe.lifeType == LifeType::MIASMA && !isBoss;
}

} // namespace

// `SELF` outlives its battle, so the mode flag decides whether there is a host.
PuppetHost* PuppetHost::current() {
    return Battle::BATTLE_MODE ? Battle::SELF.get() : nullptr;
}

std::shared_ptr<Battle> Battle::create(std::vector<StatsPtr> against, std::shared_ptr<Node> screenshot) {
    // The battle being replaced may still have calls under way, so its last reference here is not
    // dropped before the frame ends.
    keepUntilFrameEnd(std::exchange(SELF, std::make_shared<Battle>()));
    BATTLE_MODE = true;
    PLOT_MODE = false;
    // The queued combo is static and would otherwise pass from the last battle to a foe of this
    // one.
    AI::renew();
    foes = std::move(against);
    // `setUp()` dereferences every foe, so null entries have to go first.
    std::erase(foes, nullptr);
    SELF->setUp(std::move(screenshot));
    return SELF;
}

Battle::Battle() {
    make<BattleBackground>(Field::room ? Field::room->tileset : 0);
    life_ = make<BattleScene>();
    gui_ = make<BattleHud>();
    wheelLayer_ = make<Container>();
    skillPopups_ = make<Container>();
    emoteLayer_ = make<Container>();
    reactionHuge_ = add(Assets::guimg("reactionHuge"));
    reactionHuge_->setSize(Screen::W, Screen::H);
    reactionHuge_->visible = false;
}

void Battle::setUp(std::shared_ptr<Node> screenshot) {
    // Comes first, so that the steps below restore and show those who will really fight.
    takeTemporaryParty();
    for (const StatsPtr& member : GameData::allies()) {
        member->restore();
    }
    for (const StatsPtr& foe : foes) {
        meet(*foe);
    }
    if (foes.empty()) {
        Log::warn("A battle was started without foes");
    }
    life_->populate(GameData::allies(), foes);
    redrawGUI();
    delay_ = OPENING_DELAY;
    if (screenshot) {
        opening_ = make<BattleOpening>(std::move(screenshot));
    }
    Log::debug("< BATTLE BEGINS >");
}

// Swaps in the party that a script has named for one battle. The flag's text lists ids with
// commas: "a,b,a" gives a, then b, and ids without a record are skipped. If none is left, the real
// party fights and `storedParty_` stays empty, so `closeBattle()` has nothing to put back.
void Battle::takeTemporaryParty() {
    constexpr std::string_view FLAG = "tempParty";
    if (!GameData::hasCleared(FLAG)) {
        return;
    }
    std::vector<std::string> named;
    for (const std::string& id : split(GameData::cleared.get(FLAG).text(), ',')) {
        if (!GameData::record(id)) {
            Log::warn("tempParty names {}, who has never joined", id);
        } else if (std::ranges::find(named, id) == named.end()) {
            named.push_back(id);
        }
    }
    GameData::cleared.erase(FLAG);
    if (!named.empty()) {
        storedParty_ = std::exchange(GameData::party, named);
    }
}

void Battle::meet(Stats& foe) {
    foe.hp = 0;
    for (const Gambit& gambit : foe.arsenal ? *foe.arsenal : std::vector<Gambit>()) {
        const std::optional<std::string> greeting = gambit.conversation();
        if (gambit.appears && greeting && !GameData::hasCleared("battleconv_" + *greeting)) {
            comments.push_back(*greeting);
            // Marked when queued, not when played, so two foes with the same greeting queue it
            // once.
            GameData::clear("battleconv_" + *greeting);
        }
    }
    if (!foe.totemRef.empty()) {
        GameData::addToEncyclopaedia("bestiary:" + foe.totemRefPure());
        GameData::addToEncyclopaedia("bestiary:" + foe.totemRef);
    }
}

const std::vector<std::shared_ptr<Model>>& Battle::models() const {
    return life_->models();
}

void Battle::open() {
    if (com) {
        com->redraw(true);
    }
    redrawGUI();
}

void Battle::regroup() {
    const auto hasLeft = [](const StatsPtr& combatant) { return !isP(*combatant) && !isFoe(*combatant); };
    std::erase_if(hat_, hasLeft);
    std::erase_if(order_, hasLeft);
    life_->populate(GameData::allies(), foes);
    redrawGUI();
}

void Battle::redrawGUI() {
    gui_->rebuild();
    gui_->orderDisplay->redraw(roundNum_, order_);
    if (com) {
        com->redraw();
    }
}

void Battle::redrawBox(const Stats& combatant) {
    gui_->redraw(combatant);
}

void Battle::toggleGUI(bool to) {
    gui_->visible = wheelLayer_->visible = to;
}

void Battle::update() {
    Ephemeral::updateAll(*life_);
    gui_->update(state_ == State::Shuffling);
    fadeCalmedFoes();
    if (state_ == State::GameOver) {
        return;
    }
    // The win waits for the pop-ups to clear, among them the one from `tame()`. `isWon()` keeps
    // `endBattle()` from running again on each later frame. A battle begun without foes is won on
    // its first update.
    if (foes.empty() && skillPopups_->children().empty() && !isWon()) {
        endBattle();
    }
    if (victoryText_) {
        victoryText_->update();
    }
    if (updateOpening()) {
        return;
    }
    // The local reference keeps the conversation alive through its own update, even if that ends
    // it and clears `conv`.
    if (const auto talking = conv) {
        talking->update();
        return;
    }

    updateReactionHint();
    life_->fadeSummons();
    if (betweenTurns()) {
        countDown();
    } else {
        followPuppet();
    }
    if (com) {
        com->update();
    }
    Ephemeral::updateAll(*skillPopups_);
}

/// Whether the opening still covers the battle.
bool Battle::updateOpening() {
    if (!opening_) {
        return false;
    }
    opening_->update();
    if (opening_->discard) {
        remove(*std::exchange(opening_, nullptr));
    }
    return true;
}

bool Battle::betweenTurns() const {
    return state_ == State::Waiting || state_ == State::Shuffling || state_ == State::Integration;
}

void Battle::countDown() {
    const bool held =
        (alert_ && !alert_->discard) || (state_ == State::Integration && !skillPopups_->children().empty());
    // A delay of 0 means the countdown is idle, and a held one keeps its value because the
    // decrement is tested last. A delay of 100 therefore takes its step on the hundredth call that
    // is not held.
    if (delay_ == 0 || held || --delay_ > 0) {
        return;
    }
    if (isWon()) {
        leaveAfterVictory();
    } else if (!comments.empty()) {
        const std::string comment = comments.front();
        comments.erase(comments.begin());
        // Set again before the conversation starts, since a countdown left at 0 would take no
        // further step.
        delay_ = COMMENT_DELAY;
        talk(comment);
    } else if (!hat_.empty()) {
        drawFromHat();
    } else {
        turn();
    }
}

void Battle::fadeCalmedFoes() {
    // Goes through a copy, because `tame()` erases from `foes`.
    for (const StatsPtr& foe : std::vector(foes)) {
        if (foe->alive()) {
            continue;
        }
        Model& puppet = life_->modelOf(*foe);
        // The puppet's alpha doubles as the timer. From 1 it gives 119 frames left and becomes
        // 119/120, reaching 0 after 120 frames. Rounding keeps the count whole despite the
        // division.
        const double framesLeft = std::round(puppet.alpha() * CALMING_FRAMES) - 1;
        puppet.setAlpha(framesLeft / CALMING_FRAMES);
        gui_->boxOf(*foe)->setAlpha(puppet.alpha());
        if (framesLeft <= 0) {
            tame(foe);
        }
    }
}

// Removes a fully faded foe from the battle. Only a miasma foe that is no boss also yields its
// totem, and only if there is an inventory.
void Battle::tame(const StatsPtr& foe) {
    if (isTamable(*foe) && GameData::inventory) {
        GameData::inventory->acquire(foe->totemRef);
        skillPopups_->add(SkillPopup::tamed(foe->totemRef, above(*foe)));
        Audio::sfx("gem");
    }
    // A foe left in either turn list could still be given a turn.
    std::erase(hat_, foe);
    std::erase(order_, foe);
    std::erase(foes, foe);
    redrawGUI();
}

void Battle::tap(const Touch& touch) {
    // A tap after the win cuts the victory delay short.
    if (isWon()) {
        leaveAfterVictory();
    } else if (const auto talking = conv) {
        talking->tap(touch);
    } else if (const auto wheel = com) {
        wheel->tap(touch.position);
    }
}

void Battle::talk(std::string_view convName) {
    const auto found = Field::episode ? Field::episode->findConvByName(convName) : nullptr;
    if (!found) {
        Log::warn("The episode has no conversation named {}", convName);
        // A missing conversation counts as one that has ended, so a pending skill still begins.
        endConversation();
        return;
    }
    // `conv` is set before the first step, because that step may already end the conversation, and
    // `endConversation()` must find it there.
    const auto started = conv = found->clone();
    const auto display = started->next();
    // One that ends in its first step has already let the battle go on.
    if (started->alive) {
        add(display);
    }
}

void Battle::endConversation() {
    if (conv) {
        keepUntilFrameEnd(std::exchange(conv, nullptr));
        redrawGUI();
        for (const auto& model : models()) {
            model->returnToIdle();
        }
    }
    // Stands outside the check above, since `talk()` also comes here when it has found no
    // conversation. The pointer is cleared before the skill begins, so it cannot start twice.
    if (pendingSkill) {
        beginSkill(*std::exchange(pendingSkill, nullptr));
    }
}

void Battle::msg(const std::string& text) {
    alert_ = skillPopups_->add(SkillPopup::message(text, {Screen::W / 2, MESSAGE_Y}));
}

void Battle::endBattle() {
    // Victory does not wait for the turn under way: it ends here, with the wheel and any summons.
    endTurn();
    victoryText_ = make<VictoryBanner>();
    targets.clear();
    if (GameData::cleared.get("BATTLE_MUSIC_OFF").wholeNumber() == 0) {
        Audio::music("victory", true, false);
    }
    for (const StatsPtr& member : GameData::allies()) {
        // Read before `restore()`, so that the animation reflects the state in which the member
        // finished the fight.
        const bool wasExhausted = member->kocount != 0;
        member->restore();
        play(*member, wasExhausted ? "rise" : "victory");
        redrawBox(*member);
    }
    // Set after `endTurn()`, so that its state and delay do not stand. The countdown then runs for
    // 180 frames and leaves the battle, unless a tap comes first.
    enter(State::Waiting);
    delay_ = VICTORY_DELAY;
}

void Battle::leaveAfterVictory() {
    // The captured reference keeps the battle alive until the fade calls back.
    Director::SELF->fade([battle = shared<Battle>()] { battle->closeBattle(); });
}

void Battle::closeBattle() {
    BATTLE_MODE = false;
    if (storedParty_) {
        GameData::party = *storedParty_;
    }
    if (Field::room) {
        Tileset::setupSheet(Field::room->tileset);
    }
    // Before the field goes on, since its conversation may start the next battle at once.
    dismantle();
    Log::debug("< BATTLE ENDED >");
    Director::SELF->setPanel(Director::FIELD);
    Field::SELF->endBattle();
}

void Battle::gameOver() {
    dismantle();
    GameData::wipeSlate(true);
    Director::SELF->showGameOver();
}

// Empties the display and drops what the last turn left behind. The conversation is kept until the
// frame ends, as it may be what led here. Members such as `life_` still hold their nodes after the
// children are removed.
void Battle::dismantle() {
    actor.reset();
    targets.clear();
    keepUntilFrameEnd(std::exchange(conv, nullptr));
    com.reset();
    removeChildren();
}

} // namespace nl
