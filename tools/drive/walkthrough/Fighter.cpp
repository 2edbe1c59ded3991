#include "tools/drive/walkthrough/Fighter.h"

#include "code/battle/Battle.h"
#include "code/battle/BattleHud.h"
#include "code/battle/Commands.h"
#include "code/data/Casting.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/gui/widgets/Director.h"
#include "platform/runtime/Log.h"
#include "tools/drive/Driver.h"
#include "tools/drive/walkthrough/Reader.h"

#include <utility>

namespace nl {
namespace {

constexpr int MAX_TURNS = 400;
/// Below this share of their willpower, a member is worth a turn's care.
constexpr double FLAGGING = 0.4;

/// The wheel's buttons that cast something, with what they cast.
std::vector<std::pair<std::string, Skill>> skillsOf(const Stats& member) {
    std::vector<std::pair<std::string, Skill>> skills;
    if (const auto summon = Item::toSummonSkill(member.equip[Slot::MIND])) {
        skills.emplace_back("summon", *summon);
    }
    for (std::size_t slot = Slot::MEMENTO; slot < Slot::COUNT; ++slot) {
        if (const Item* memento = Item::find(member.equip[slot])) {
            skills.emplace_back(fmt::format("memento{}", slot - Slot::MEMENTO), *memento->skillsIn(slot).front());
        }
    }
    return skills;
}

/// Roughly, in whole gauges moved the right way. Rousing a foe counts a little, since a listless one cannot be reached.
double worth(const Skill& skill, const Stats& user, const Stats& target, int targets) {
    constexpr double ROUSING = 0.1;
    const Effect effect = Casting(skill, user, target, true, targets, true).outcome();
    const double share = effect.doesDamage ? static_cast<double>(effect.damage) / target.maxhp : 0;
    const double filled = static_cast<double>(target.hp) / target.maxhp;
    if (!Arena::isP(target)) {
        const double gained = effect.restorative ? -share : share >= 1 - filled ? 1 : share;
        return gained + ROUSING * effect.emod * (1 - target.emotion);
    }
    if (effect.revive) {
        return 1;
    }
    return !effect.restorative ? -share : filled < FLAGGING ? 2 * std::min(share, 1 - filled) : 0;
}

double worthOnSide(const Skill& skill, const Stats& user, std::vector<StatsPtr> side) {
    std::erase_if(side, [](const StatsPtr& combatant) { return !combatant->alive(); });
    double sum = 0;
    for (const StatsPtr& target : side) {
        sum += worth(skill, user, *target, static_cast<int>(side.size()));
    }
    return sum;
}

void logStandings() {
    for (const auto& box : Battle::SELF->gui().boxes()) {
        const Stats& who = *box->stats();
        Log::debug("  {}: {}/{}, excitement {:.0f}, runes {} {} {}, turns {}", who.name(), who.hp, who.maxhp,
                   who.emotion * 100, who.runes[0], who.runes[1], who.runes[2], who.countdown);
    }
}

} // namespace

bool Fighter::mustChoose() {
    return Director::SELF->panel == Battle::SELF && Battle::SELF->com;
}

void Fighter::fight() {
    reader_.readOn();
    if (!mustChoose()) {
        throw DriveError("there is no battle to fight");
    }
    const auto battle = Battle::SELF;
    for (int turn = 0; mustChoose() && Battle::SELF == battle; ++turn) {
        if (turn == MAX_TURNS) {
            throw DriveError("the battle never ends");
        }
        playTurn();
    }
    tactics.clear();
    if (GameData::party.empty()) {
        throw DriveError("the battle was lost");
    }
}

void Fighter::takeTurn(const Tactic& order) {
    reader_.readOn();
    for (int turn = 0; mustChoose() && turn < MAX_TURNS; ++turn) {
        if (Battle::actor->characterID() == order.member) {
            perform(chosenBy(order));
            return;
        }
        playTurn();
    }
    throw DriveError(order.member + "'s turn never came");
}

void Fighter::playTurn() {
    const auto order = std::ranges::find_if(tactics, [](const Tactic& tactic) { return tactic.appliesTo(Battle::actor); });
    perform(order != tactics.end() ? chosenBy(*order) : bestChoice());
}

Fighter::Choice Fighter::chosenBy(const Tactic& order) {
    if (order.action == "wait" || order.action == "potion") {
        return {.button = order.action};
    }
    for (const auto& [button, skill] : skillsOf(*Battle::actor)) {
        if (button != order.action && skill.id != order.action) {
            continue;
        }
        if (order.target == "party" || order.target == "foes") {
            return {.button = button, .side = order.target == "party" ? Commands::ALL_PARTY : Commands::ALL_FOES};
        }
        return {.button = button, .target = Tactic::combatant(order.target, Battle::actor)};
    }
    throw DriveError(fmt::format("{} has no {}", order.member, order.action));
}

Fighter::Choice Fighter::bestChoice() {
    const Stats& user = *Battle::actor;
    Choice best;
    double highest = 0;
    const auto consider = [&](const Choice& choice, double value) {
        if (value > highest) {
            best = choice;
            highest = value;
        }
    };
    for (const auto& [button, skill] : skillsOf(user)) {
        const TargetOffer offer(skill, Battle::actor);
        for (const StatsPtr& target : offer.singles) {
            consider({.button = button, .target = target}, worth(skill, user, *target, 1));
        }
        consider({.button = button, .side = Commands::ALL_PARTY},
                 offer.wholeParty ? worthOnSide(skill, user, GameData::allies()) : 0);
        consider({.button = button, .side = Commands::ALL_FOES},
                 offer.allFoes ? worthOnSide(skill, user, Arena::foes) : 0);
    }
    return best;
}

void Fighter::perform(const Choice& choice) {
    logStandings();
    Log::debug("{} chooses {}", Battle::actor->name(), choice.button);
    const auto wheel = Battle::SELF->com;
    if (choice.button == "potion") {
        const auto& bottles = GameData::inventory->potions;
        press("potions");
        press(fmt::format("potion_{}", std::ranges::find_if_not(bottles, &std::string::empty) - bottles.begin()));
    } else {
        press(choice.button);
    }
    if (Battle::SELF->conv) {
        // A tutorial has cut in; the wheel is where it was once that is over.
        reader_.readOn();
        press(choice.button);
    }
    if (choice.target) {
        driver_.tap(Battle::SELF->gui().boxOf(*choice.target)->area().centre());
    } else if (!choice.side.empty()) {
        tapButton(choice.side);
    }
    if (Battle::SELF->com == wheel) {
        throw DriveError("the wheel does not take " + choice.button + " on that target");
    }
    reader_.readOn();
}

void Fighter::press(std::string_view button) {
    if (Battle::SELF->com->selname() != button) {
        tapButton(button);
    }
    tapButton(button);
}

void Fighter::tapButton(std::string_view button) {
    const auto area = Battle::SELF->com->region(button);
    if (!area) {
        throw DriveError(fmt::format("the wheel has no button {}", button));
    }
    driver_.tap(area->centre());
}

} // namespace nl
