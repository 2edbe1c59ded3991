#include "code/battle/AI.h"

#include "code/battle/Battle.h"
#include "code/data/GameData.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace nl {
namespace {

/// Gambits with a random gate get this many chances a turn.
constexpr int PASSES = 10;

} // namespace

AI::AI(Battle& battle, StatsPtr foe) : battle_(battle), foe_(std::move(foe)) {
    // The queued combo is one slot for all foes: one calmed before its extra turn leaves it to the next foe who acts.
    if (std::optional<Choice> choice = combo ? takeCombo() : choose()) {
        act(std::move(*choice));
    } else {
        Log::debug("ERROR: No skill found; waiting...");
        battle_.endTurn();
    }
}

std::optional<AI::Choice> AI::choose() {
    ++foe_->countdown;
    for (int pass = 0; foe_->arsenal && pass < PASSES; ++pass) {
        for (const Gambit& gambit : *foe_->arsenal) {
            if (std::optional<Choice> choice = consider(gambit)) {
                if (combo) {
                    battle_.giveExtraTurn(foe_);
                }
                return choice;
            }
        }
    }
    // With nothing to lead up to it, the second half of a combo is this turn's skill.
    return combo ? takeCombo() : std::nullopt;
}

std::optional<AI::Choice> AI::consider(const Gambit& gambit) {
    std::optional<Choice> choice = aim(gambit);
    const std::optional<std::string> queued = gambit.comboSkill();
    if (!choice || !queued) {
        return choice;
    }
    combo = Gambit{.skill = *queued, .tt = gambit.tt};
    return gambit.combo ? aim(*gambit.combo) : std::nullopt;
}

std::optional<AI::Choice> AI::aim(const Gambit& gambit) const {
    std::vector<StatsPtr> targets = gambit.check(foe_);
    if (targets.empty()) {
        return std::nullopt;
    }
    return Choice{gambit.skill, std::move(targets), gambit.comment};
}

std::optional<AI::Choice> AI::takeCombo() const {
    return aim(*std::exchange(combo, std::nullopt));
}

void AI::act(Choice choice) {
    const Skill* skill = Skill::find(choice.skill);
    if (!skill) {
        Log::warn("{} has a gambit with the unknown skill {}", foe_->name(), choice.skill);
        battle_.endTurn();
        return;
    }
    Battle::targets = std::move(choice.targets);
    const std::string commentFlag = "bconv_" + choice.comment;
    if (choice.comment.empty() || GameData::hasCleared(commentFlag)) {
        battle_.beginSkill(*skill);
        return;
    }
    GameData::clear(commentFlag);
    battle_.pendingSkill = skill;
    battle_.talk(choice.comment);
}

} // namespace nl
