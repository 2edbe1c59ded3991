#pragma once

#include "code/data/Effect.h"
#include "code/data/Skill.h"
#include "code/data/Stats.h"

#include <vector>

namespace nl {

/// The rule book: works out one use of a skill on one target, and changes neither of the combatants.
class Casting {
public:
    Casting(Skill skill, const Stats& user, const Stats& target, bool reaction, int numTargets, bool simulate);

    const Effect& outcome() const { return effect_; }

private:
    std::vector<const Skill*> totemBonuses() const;
    void adaptSkill();
    void takeBonus(const Skill& bonus);
    void moveAmount(int amount, bool restorative);

    void rollPotency(int numTargets, bool simulate);
    double potency(double luck) const;
    double runeFactor(const Stats& combatant) const;
    double moodFactor(const Stats& combatant) const;
    double excitementFactor(const Stats& combatant, Invert side) const;
    double traitFactor() const;
    bool summonsAgainstMiasmon() const;
    double formBonus() const;
    double integrationFactor() const;

    void rollMoods();
    void takeSpecial();
    void takeRecipientTraits();

    /// A copy, since totems, traits and the target's side all bend the skill for this one use.
    Skill skill_;
    const Stats& user_;
    const Stats& target_;
    bool reaction_;
    double modifier_ = 1;
    Effect effect_;
};

} // namespace nl
