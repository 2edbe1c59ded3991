#pragma once

#include "code/data/Type.h"

#include <vector>

namespace nl {

class Stats;

/// The outcome of one skill on one target.
struct Effect {
    /// The value of `critical` that marks a miss.
    static constexpr int MISS = -1;
    static constexpr int USUAL_KOCOUNT = 3;

    int damage = 0; ///< the willpower or rapport moved
    int critical = 0;
    bool doesDamage = false;
    /// The amount restores a party member's willpower, or takes rapport from anybody else.
    bool restorative = false;
    Sentiment sentiment = Sentiment::NONE;
    double emod = 0; ///< the change of excitement
    bool revive = false;
    double multiplier = 1; ///< the product of the totem's guard factors
    int kocount = USUAL_KOCOUNT;
    Runes statmod{};
    std::vector<Sentiment> stfx;
    /// The outcome falls on the skill's user in place of its target.
    bool rebounds = false;

    bool missed() const { return critical == MISS; }

    /// Writes the outcome into the record.
    void apply(Stats& target) const;
};

} // namespace nl
