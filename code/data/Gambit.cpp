/*
 * Decides whether a foe's conditional action applies and whom it hits. check() rolls the gambit's
 * chance, gathers candidates by kind of target or character id, strikes out those that fail
 * passes(), and returns either everyone left or one random pick. Conditions stay plain text and
 * are split into words at each check. The user's countdown is shared state: passes() reads it and
 * check() may then set it back to 0.
 */
#include "code/data/Gambit.h"

#include "code/data/Arena.h"
#include "code/data/GameData.h"
#include "code/data/Skill.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace nl {

namespace {

using enum GambitTarget;

constexpr std::size_t WORDS_IN_A_CONDITION = 4;

std::optional<std::string> after(std::string_view prefix, const std::string& text) {
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

bool aimsAt(const Gambit& gambit, GambitTarget kind) {
    const auto* own = std::get_if<GambitTarget>(&gambit.tt);
    return own && *own == kind;
}

// The kinds are named from the party's side, so TT_ALLY and TT_ALL_E both give the foes. A
// character id gives that member's record, or an empty list when they are not in the party.
std::vector<StatsPtr> candidates(const Gambit& gambit, const StatsPtr& user) {
    if (const auto* id = std::get_if<std::string>(&gambit.tt)) {
        std::vector<StatsPtr> members = GameData::allies();
        std::erase_if(members, [&](const StatsPtr& member) { return member->characterID() != *id; });
        return members;
    }
    switch (std::get<GambitTarget>(gambit.tt)) {
    case TT_SINGLE:
    case TT_ALL_P: return GameData::allies();
    case TT_ALLY:
    case TT_ALL_E: return Arena::foes;
    case TT_SELF: return {user};
    case TT_NOBODY: break;
    }
    return {};
}

// Pads or cuts to exactly four words, so that callers may index 0 to 3 even when a condition is
// shorter.
std::vector<std::string> wordsOf(std::string_view condition) {
    std::vector<std::string> words = split(condition, ' ');
    words.resize(WORDS_IN_A_CONDITION);
    return words;
}

// "t hp% < 0.5" splits into side, stat, comparison and bound. Only "my" reads the user; any other
// side reads the candidate. A comparison other than ">", "<" or "=" counts as met.
bool conditionHolds(std::string_view condition, const Stats& user, const Stats& candidate) {
    const std::vector<std::string> words = wordsOf(condition);
    const double value = (words[0] == "my" ? user : candidate).getStat(words[1]);
    const std::string& comparison = words[2];
    const double bound = parseNumber(words[3]);
    if (comparison == ">") {
        return value > bound;
    }
    if (comparison == "<") {
        return value < bound;
    }
    return comparison != "=" || value == bound;
}

bool thresholdHolds(const std::string& threshold, const Stats& user, const Stats& candidate) {
    return std::ranges::all_of(split(threshold, '&'), [&](const std::string& condition) {
        return conditionHolds(trimmed(condition), user, candidate);
    });
}

// For "my - Ff -", the user's code passes when its second letter is F or f. Here only "t" reads
// the candidate, and any other side reads the user.
bool runesMatch(const std::string& condition, const Stats& user, const Stats& candidate) {
    const std::vector<std::string> words = wordsOf(condition);
    const std::string code = Type::runesFromArray((words[0] == "t" ? candidate : user).runes);
    for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
        if (words[axis + 1].find(code[axis]) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool passes(const Gambit& gambit, const Stats& user, const Stats& candidate) {
    // A skill without a row puts no demand on the candidate being alive.
    const Skill* skill = Skill::find(gambit.skill);
    return (!skill || skill->targetsKOd || candidate.alive()) &&
           (gambit.threshold.empty() || thresholdHolds(gambit.threshold, user, candidate)) &&
           (gambit.runes.empty() || runesMatch(gambit.runes, user, candidate)) &&
           (gambit.mindMon.empty() || candidate.equip[Slot::MIND] == gambit.mindMon) &&
           user.countdown >= gambit.counter;
}

} // namespace

std::vector<StatsPtr> Gambit::check(const StatsPtr& user) const {
    if (random != 0 && Random::real() > random) {
        return {};
    }
    std::vector<StatsPtr> targets = candidates(*this, user);
    // Leaves before the countdown can be reset, so a gambit for an absent member does not use up
    // the turns counted.
    if (targets.empty() && std::holds_alternative<std::string>(tt)) {
        return {};
    }
    std::erase_if(targets, [&](const StatsPtr& candidate) { return !passes(*this, *user, *candidate); });
    // Must follow the filter, because passes() compares the same countdown: with a counter of 3,
    // resetting first would strike out every candidate. The reset happens even when no target is
    // left.
    if (counterReset && user->countdown >= counter) {
        user->countdown = 0;
    }
    // The empty list has to leave here, as the random pick below needs at least one entry.
    if (targets.empty() || aimsAt(*this, TT_ALL_P) || aimsAt(*this, TT_ALL_E)) {
        return targets;
    }
    return {targets[Random::below(std::ssize(targets))]};
}

std::optional<std::string> Gambit::comboSkill() const {
    return after("combo:", skill);
}

std::optional<std::string> Gambit::conversation() const {
    return after("conv:", skill);
}

Arsenal makeArsenal(std::initializer_list<Gambit> gambits) {
    return std::make_shared<const std::vector<Gambit>>(gambits);
}

} // namespace nl
