/*
 * Plays a battle turn by turn for as long as the command wheel comes back. The first tactic that
 * fits the actor gives the order; failing that, the skills and targets on offer are scored by
 * their forecast outcome and the highest score wins. The order is tapped out through
 * `BattlePlayer`, and then the reader carries the game on to the next choice. The loop in `fight`
 * relies on this, because it looks at the battle only between turns.
 */
#include "tools/drive/walkthrough/Fighter.h"

#include "code/battle/Battle.h"
#include "code/battle/BattleHud.h"
#include "code/battle/TargetOffer.h"
#include "code/data/Casting.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "platform/runtime/Log.h"
#include "tools/drive/BattlePlayer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/walkthrough/Reader.h"

namespace nl {
namespace {

constexpr int MAX_TURNS = 400;
/// Below this share of their willpower, a member is worth a turn's care.
constexpr double FLAGGING = 0.4;

// The summon comes from the mind slot. Each memento adds just the first of the skills it has in
// its slot, and slots without an item add nothing.
std::vector<Skill> skillsOf(const Stats& member) {
    std::vector<Skill> skills;
    if (const auto summon = Item::toSummonSkill(member.equip[Slot::MIND])) {
        skills.push_back(*summon);
    }
    for (std::size_t slot = Slot::MEMENTO; slot < Slot::COUNT; ++slot) {
        if (const Item* memento = Item::find(member.equip[slot])) {
            skills.push_back(*memento->skillsIn(slot).front());
        }
    }
    return skills;
}

// Foes go by their place in `Arena::foes`, so the third is "foe2"; anyone else goes by character
// ID.
std::string nameOf(const StatsPtr& combatant) {
    const auto foe = std::ranges::find(Arena::foes, combatant);
    return foe != Arena::foes.end() ? fmt::format("foe{}", foe - Arena::foes.begin()) : combatant->characterID();
}

/// Roughly, in whole gauges moved the right way. Rousing a foe counts a little, since a listless one cannot be reached.
double worth(const Skill& skill, const Stats& user, const Stats& target, int targets) {
    constexpr double ROUSING = 0.1;
    const Effect effect = Casting(skill, user, target, true, targets, true).outcome();
    const double share = effect.doesDamage ? static_cast<double>(effect.damage) / target.maxhp : 0;
    const double filled = static_cast<double>(target.hp) / target.maxhp;
    if (!Arena::isP(target)) {
        const double gained = effect.restorative ? -share : share >= 1 - filled ? 1 : share;
        // An `emod` of 0.5 on a foe whose emotion is 0.2 adds 0.1 * 0.5 * 0.8 = 0.04, and on a foe
        // whose emotion is 1 it adds nothing.
        return gained + ROUSING * effect.emod * (1 - target.emotion);
    }
    if (effect.revive) {
        return 1;
    }
    // Healing counts double, but only below `FLAGGING` and only as far as the gauge has room. At
    // 30 of 100, a cure of 50 is worth 2 * 0.5 = 1; at 50 of 100 it is worth nothing. Harm to an
    // ally counts against the skill.
    return !effect.restorative ? -share : filled < FLAGGING ? 2 * std::min(share, 1 - filled) : 0;
}

// `side` is a copy because the fallen are struck from it, which must not touch the battle's own
// list. The number left is also what `worth` is told the skill is spread over.
double worthOnSide(const Skill& skill, const Stats& user, std::vector<StatsPtr> side) {
    std::erase_if(side, [](const StatsPtr& combatant) { return !combatant->alive(); });
    double sum = 0;
    for (const StatsPtr& target : side) {
        sum += worth(skill, user, *target, static_cast<int>(side.size()));
    }
    return sum;
}

// Waiting stands at 0, so a skill is used only if it does more good than harm. On a tie the one
// considered first stays.
Tactic whatHelpsMost(const StatsPtr& user) {
    Tactic best{.action = "wait"};
    double highest = 0;
    for (const Skill& skill : skillsOf(*user)) {
        const auto consider = [&](const std::string& target, double value) {
            if (value > highest) {
                best = {.action = skill.type == Skill::PHYSICAL ? "summon" : skill.id, .target = target};
                highest = value;
            }
        };
        const TargetOffer offer(skill, user);
        for (const StatsPtr& target : offer.singles) {
            consider(nameOf(target), worth(skill, *user, *target, 1));
        }
        // A side that is not on offer scores 0, which can never beat `highest`.
        consider("party", offer.wholeParty ? worthOnSide(skill, *user, GameData::allies()) : 0);
        consider("foes", offer.allFoes ? worthOnSide(skill, *user, Arena::foes) : 0);
    }
    return best;
}

void logStandings() {
    for (const auto& box : Battle::SELF->gui().boxes()) {
        const Stats& who = *box->stats();
        Log::debug("  {}: {}/{}, excitement {:.0f}, runes {} {} {}, turns {}", who.name(), who.hp, who.maxhp,
                   who.emotion * 100, who.runes[0], who.runes[1], who.runes[2], who.countdown);
    }
}

} // namespace

void Fighter::fight() {
    // Lines may come before the first wheel, so they are read before asking whose turn it is.
    reader_.readOn();
    if (!BattlePlayer::isPlayersTurn()) {
        throw DriveError("there is no battle to fight");
    }
    // Reading on after the last turn could lead into another battle, and comparing with this one
    // ends the loop there.
    const auto battle = Battle::SELF;
    for (int turn = 0; BattlePlayer::isPlayersTurn() && Battle::SELF == battle; ++turn) {
        if (turn == MAX_TURNS) {
            throw DriveError("the battle never ends");
        }
        playTurn();
    }
    // Tactics hold for one battle, so they go even when it was lost, which an empty party shows.
    tactics.clear();
    if (GameData::party.empty()) {
        throw DriveError("the battle was lost");
    }
}

void Fighter::playTurn() {
    const StatsPtr actor = Battle::actor;
    const auto standing = std::ranges::find_if(tactics, [&](const Tactic& tactic) { return tactic.appliesTo(actor); });
    const Tactic order = standing != tactics.end() ? *standing : whatHelpsMost(actor);
    logStandings();
    Log::debug("{}: {} {}", actor->name(), order.action, order.target);

    BattlePlayer player(driver_);
    player.choose(order.action);
    if (Battle::SELF->conv) {
        // A tutorial has cut in; the wheel is still there when it is over.
        reader_.readOn();
        player.choose(order.action);
    }
    // "wait" from `whatHelpsMost` has no target, so there is nothing to aim at.
    if (!order.target.empty()) {
        player.aimAt(order.target == "self" ? actor->characterID() : order.target);
    }
    // Sits through the outcome and the foes' turns, until the wheel is back or the battle is over.
    reader_.readOn();
}

} // namespace nl
