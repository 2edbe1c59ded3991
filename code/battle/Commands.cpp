/*
 * Shows the acting member's wheel of buttons and turns taps into skills, potions or waiting. A tap
 * is offered to the status boxes first and then to the wheel's regions, where a first touch
 * selects a button and a second acts on it. Summons and mementos switch on target mode, which
 * lasts as long as canTarget_ holds a value and makes buttons and eligible boxes pulse. Choosing a
 * target, or drinking a potion, ends in cast(), which closes the wheel and hands over to the
 * battle.
 */
#include "code/battle/Commands.h"

#include "code/battle/Battle.h"
#include "code/battle/BattleHud.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace nl {
namespace {

constexpr double PULSE_SPEED = 6;

std::string tipKeyFor(const Stats& combatant) {
    // A character without a totem is keyed by id and variation: id "x" with variation 2 gives
    // "x2".
    if (!combatant.totemRef.empty() || !combatant.character) {
        return combatant.totemRefPure();
    }
    return combatant.character->id + std::to_string(combatant.character->variation);
}

} // namespace

Commands::Commands(Battle& battle, StatsPtr member)
    : Container(std::floor(Screen::W / 2), std::floor(Screen::H / 2)), battle_(battle), member_(std::move(member)) {
    redraw(true);
    Audio::sfx("open");
}

void Commands::makeButtons() {
    using enum Action;
    // clang-format off
    if (potionsMode_) {
        // The last number is the button's place: here an index into the inventory's potions, on
        // the main wheel an equipment slot.
        coms_ = {{"potion_0", Bottle,  0, -1, 0},
                 {"potion_1", Bottle,  1,  0, 1},
                 {"potion_2", Bottle,  1,  1, 2},
                 {"potion_3", Bottle,  0,  1, 3},
                 {"potion_4", Bottle, -1,  1, 4},
                 {"potion_5", Bottle, -1,  0, 5},
                 {"back",     Back,    0,  0}};
        return;
    }
    coms_ = {{"summon",   Summon,   0,  0, Slot::MIND},
             {"memento0", Memento, -1,  0, Slot::MEMENTO},
             {"memento1", Memento,  0, -1, Slot::MEMENTO + 1},
             {"memento2", Memento,  1,  0, Slot::MEMENTO + 2},
             {"potions",  Potions, -1,  1},
             {"wait",     Wait,     0,  1},
             {"menu",     Menu,     1,  1}};
    // clang-format on
    std::erase_if(coms_, [this](const Button& button) {
        // Slots that are empty or hold an item of the wrong type get no button. Bottles keep
        // theirs even when empty, and drink() refuses them.
        return (button.action == Summon || button.action == Memento) && !itemOn(button);
    });
}

const Commands::Button* Commands::selected() const {
    const auto button = std::ranges::find(coms_, selname_, &Button::name);
    // Points into coms_, so it no longer holds once makeButtons() has filled the list anew.
    return button == coms_.end() ? nullptr : &*button;
}

const Item* Commands::itemOn(const Button& button) const {
    const Item* item = Item::find(member_->equip[button.place]);
    // An item whose type does not fit the slot counts as none.
    return item && item->type == Item::FOR_SLOTS[button.place] ? item : nullptr;
}

/// None when a conversation has emptied the slot since the button was made.
std::optional<Skill> Commands::skillOn(const Button& button) const {
    if (button.action == Action::Summon) {
        return Item::toSummonSkill(member_->equip[button.place]);
    }
    const Item* memento = itemOn(button);
    return memento ? std::optional(*memento->skillsIn(button.place).front()) : std::nullopt;
}

std::string& Commands::bottleOn(const Button& button) {
    return GameData::inventory.value().potions.at(button.place);
}

void Commands::tap(Point point) {
    // A box that declines the tap lets it fall through to the regions of the wheel.
    if (const BattleBox* box = battle_.gui().boxAt(point); box && tapBox(*box)) {
        return;
    }
    const std::optional<std::string> touched = tapmap_.touchedRegion(point);
    if (touched == ALL_PARTY) {
        castOnSide(GameData::allies());
    } else if (touched == ALL_FOES) {
        castOnSide(Battle::foes);
    } else if (touched == selname_) {
        act(*selected());
    } else if (touched) {
        select(*touched);
    }
}

/// False when the box wants nothing of the tap.
bool Commands::tapBox(const BattleBox& box) {
    // Outside target mode a box answers with its tip. In target mode it takes the tap only if the
    // skill may be aimed at that combatant alone.
    if (!canTarget_) {
        Director::SELF->showTip("BATTLE:" + tipKeyFor(*box.stats()));
        return true;
    }
    if (!canTarget_->offersAlone(box.stats())) {
        return false;
    }
    cast(canTarget_->skill, {box.stats()});
    return true;
}

void Commands::select(std::string button) {
    selname_ = std::move(button);
    // The skill being aimed belonged to the button selected before, so aiming ends with the
    // change.
    leaveTargetMode();
    Audio::sfx("message");
    redraw();
}

void Commands::act(const Button& button) {
    switch (button.action) {
    case Action::Wait:
        close();
        battle_.stepback();
        Audio::sfx("close");
        break;
    case Action::Potions: showPotions(true); break;
    case Action::Back:
        // The main wheel has no "back" button, so the old selection would match nothing there.
        selname_.clear();
        showPotions(false);
        break;
    case Action::Bottle: drink(bottleOn(button)); break;
    case Action::Menu: Director::SELF->showMenu(); break;
    case Action::Summon:
    case Action::Memento:
        // A slot without a skill gives just the error sound. A memento may open its tutorial
        // instead of aiming; a summon goes straight to aiming.
        if (const std::optional<Skill> skill = skillOn(button); !skill) {
            Audio::sfx("error");
        } else if (button.action == Action::Summon || !startTutorial(*skill)) {
            toggleTargetMode(*skill);
        }
        break;
    }
}

void Commands::showPotions(bool shown) {
    potionsMode_ = shown;
    Audio::sfx(shown ? "open" : "close");
    redraw(true);
}

void Commands::drink(std::string& bottle) {
    if (bottle.empty()) {
        Audio::sfx("error");
    } else {
        // The exchange empties the bottle in the inventory itself, as its content becomes the
        // skill. The drinker is the sole target.
        cast(Potion::toSkill(std::exchange(bottle, "")), {member_});
    }
}

bool Commands::startTutorial(const Skill& skill) {
    const std::string explained = "TUTORIAL_" + skill.id;
    // True tells act() that the tutorial has taken the place of aiming. The flag is set before the
    // talk begins, so a skill with id "x" is explained once, under "TUTORIAL_x".
    if (!GameData::hasCleared("tutorialMode") || GameData::hasCleared(explained)) {
        return false;
    }
    SKILL_OVER = skill.id;
    GameData::clear(explained);
    battle_.talk("tutorial");
    return true;
}

void Commands::toggleTargetMode(const Skill& skill) {
    if (canTarget_) {
        leaveTargetMode();
    } else {
        canTarget_.emplace(skill, member_);
        // Angle 0 means full opacity, so the pulse begins without a jump.
        glow_ = 0;
        Audio::sfx("open");
    }
    redraw();
}

void Commands::leaveTargetMode() {
    for (const auto& box : battle_.gui().boxes()) {
        box->removeEmote();
        // Must run before the reset below, since canTarget_ tells which boxes update() has been
        // fading. With target mode off, the loop merely removes emotes.
        if (canTarget_ && canTarget_->offersAlone(box->stats())) {
            box->setAlpha(1);
        }
    }
    canTarget_.reset();
}

void Commands::castOnSide(std::vector<StatsPtr> side) {
    // Works on its own copy of the side, so the fallen are left out of the cast but stay in the
    // party or among the foes. Target mode must be on, as the skill comes from canTarget_.
    std::erase_if(side, [](const StatsPtr& combatant) { return !combatant->alive(); });
    cast(canTarget_->skill, std::move(side));
}

// Takes the skill by value, because close() resets canTarget_, from which it may have come.
void Commands::cast(Skill skill, std::vector<StatsPtr> targets) {
    close();
    // Set before beginSkill(), which reads the targets to settle who may react.
    Battle::targets = std::move(targets);
    battle_.beginSkill(std::move(skill));
    Audio::sfx("confirm");
}

void Commands::update() {
    if (!canTarget_) {
        return;
    }
    // Swings between 0.3 + 0.7 = 1 at 0 degrees and -0.3 + 0.7 = 0.4 at 180. At 6 degrees a frame,
    // a pulse takes 60 frames.
    const double opacity = std::cos(toRadians(glow_)) * 0.3 + 0.7;
    glow_ += PULSE_SPEED;
    for (const auto& box : battle_.gui().boxes()) {
        if (canTarget_->offersAlone(box->stats())) {
            box->setAlpha(opacity);
        }
    }
    for (const auto& button : allButtons_) {
        button->setAlpha(opacity);
    }
}

void Commands::close() {
    // Boxes and emotes live on outside the wheel, so they are put right before it goes.
    leaveTargetMode();
    removeFromParent();
    battle_.com.reset();
}

} // namespace nl
