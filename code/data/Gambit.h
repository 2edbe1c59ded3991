#pragma once

#include "code/data/Stats.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nl {

/// Whom a gambit may be aimed at.
enum class GambitTarget {
    TT_NOBODY = -1,
    TT_SINGLE, ///< one party member
    TT_ALLY,   ///< one foe
    TT_ALL_P,  ///< the whole party
    TT_ALL_E,  ///< all foes
    TT_SELF,
};

/// One conditional action of a foe.
struct Gambit {
    /// A skill id; "combo:" and a skill id, to queue for an extra turn; or "conv:" and a conversation's name.
    std::string skill{};
    /// A kind of target, or the character id of one party member.
    std::variant<GambitTarget, std::string> tt{};
    /// When not 0, the chance that the gambit is considered at all.
    double random = 0;
    /// Conditions such as "my e = 1" or "t hp% < 0.5", joined by " & ".
    std::string threshold{};
    /// A side and a set of rune letters for each axis, such as "my - Ff -". One matching axis is enough.
    std::string runes{};
    /// The totem that the candidate must wear on the Mind.
    std::string mindMon{};
    /// When not 0, the turns that the user must have counted.
    int counter = 0;
    bool counterReset = false;
    /// What a "combo:" gambit does on the current turn.
    std::shared_ptr<const Gambit> combo{};
    /// A conversation played once an episode, before the skill.
    std::string comment{};
    /// A "conv:" gambit's conversation plays as the battle opens.
    bool appears = false;

    /// The targets for the foe `user`; empty when the gambit does not apply.
    std::vector<StatsPtr> check(const StatsPtr& user) const;

    /// The skill id after "combo:", when this is such a gambit.
    std::optional<std::string> comboSkill() const;
    /// The name after "conv:", when this is such a gambit.
    std::optional<std::string> conversation() const;
};

Arsenal makeArsenal(std::initializer_list<Gambit> gambits);

} // namespace nl
