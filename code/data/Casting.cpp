/*
 * Works out what one use of a skill does to one target, and leaves the answer in an Effect that
 * the caller may apply later. The constructor does the whole job in a fixed order: it bends its
 * own copy of the skill, gathers totem bonuses, rolls the amount, then adds moods, specials and
 * the recipient's traits. The steps share skill_, modifier_ and effect_, and later ones overwrite
 * or read what earlier ones left, so their order is part of the rules. The combatants are only
 * read.
 */
#include "code/data/Casting.h"

#include "code/data/Arena.h"
#include "code/data/Bestiary.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace nl {

namespace {

constexpr double BASE_POTENCY = 20;
// A roll adds up to 0.2 to this, centred on AVERAGE_LUCK, so a simulated amount is the middle of
// the real ones.
constexpr double WORST_LUCK = 1.9;
constexpr double LUCK_RANGE = 0.2;
constexpr double AVERAGE_LUCK = 2;
/// By how far a rune lies in the skill's direction, from two steps against it to two steps with it.
constexpr std::array RUNE_FACTORS{0.25, 0.5, 1.0, 1.5, 2.0};
constexpr double SHARED_FORM_BONUS = 0.1;
constexpr double UNINTEGRATED_FACTOR = 0.8;
constexpr double INTEGRATION_RANGE = 0.4;
constexpr double DREAMER_FACTOR = 1.25;
constexpr int MAX_BONUS_SHIFT = 3;
constexpr int MAX_DOUBLED_SHIFT = 4;
constexpr double FEED_SHARE = 0.8;
constexpr double FEED_CALMING = 1.2;
constexpr double FEED_HUNGER = 0.2;

/// Forms are paired off in the order of their numbers as text, in which 10 and 11 come before 2.
std::array<std::string, 2> sortedForms(const Item& totem) {
    std::array names{std::to_string(static_cast<int>(totem.forms[0])),
                     std::to_string(static_cast<int>(totem.forms[1]))};
    std::ranges::sort(names);
    return names;
}

} // namespace

// User and target are held by reference and must stay alive during construction. numTargets
// divides the rolled amount, so it must not be 0.
Casting::Casting(Skill skill, const Stats& user, const Stats& target, bool reaction, int numTargets, bool simulate)
    : skill_(std::move(skill)), user_(user), target_(target), reaction_(reaction) {
    effect_.sentiment = skill_.sentiment;
    adaptSkill();
    for (const Skill* bonus : totemBonuses()) {
        takeBonus(*bonus);
    }

    // Revival needs a fallen target. On a living one the same skill falls through to its pow or
    // heal, if it has either.
    if (skill_.revive != 0 && !target_.alive()) {
        effect_.revive = true;
        moveAmount(toInt(target_.maxhp * skill_.revive), true);
    } else if (skill_.pow != 0 || skill_.heal != 0) {
        rollPotency(numTargets, simulate);
    }
    // This replaces an amount set above; the two are not added.
    if (skill_.potionHeal != 0) {
        moveAmount(toInt(target_.maxhp * skill_.potionHeal), true);
    }

    // The skill's own shifts replace those gathered from totems outright, whereas emod below is
    // added to theirs.
    effect_.statmod = skill_.statmod.value_or(effect_.statmod);
    rollMoods();
    effect_.emod += skill_.emod;
    // Specials may overwrite emod and statmod and set rebounds, which the recipient's traits then
    // read. Swapping these two calls would consult the wrong combatant's traits when feeding.
    takeSpecial();
    takeRecipientTraits();
    if (skill_.kocount != 0) {
        effect_.kocount = skill_.kocount;
    }
    if (!effect_.doesDamage && effect_.emod == 0 && effect_.statmod == Runes{} && effect_.stfx.empty()) {
        effect_.critical = Effect::MISS;
    }
}

/// A summon is helped by the summoner's Mind totem; a foe's skill is met by its target's Heart totem.
std::vector<const Skill*> Casting::totemBonuses() const {
    const bool byMember = Arena::isP(user_);
    if (byMember && skill_.type != Skill::PHYSICAL) {
        return {};
    }
    const std::size_t slot = byMember ? Slot::MIND : Slot::HEART;
    const Item* totem = Item::findTotem((byMember ? user_ : target_).equip[slot]);
    if (!totem) {
        return {};
    }
    // The last skill in the list is the one kept for reactions, so it is dropped otherwise. The
    // list must not be empty at that point.
    std::vector<const Skill*> passiveAndReaction = totem->skillsIn(slot);
    if (!reaction_) {
        passiveAndReaction.pop_back();
    }
    return passiveAndReaction;
}

void Casting::adaptSkill() {
    if (skill_.type == Skill::ITEM && user_.has(Special::ALCHEMIST)) {
        skill_.potionHeal *= 2;
        skill_.emod *= 2;
        if (skill_.statmod) {
            for (int& shift : *skill_.statmod) {
                shift *= 2;
            }
        }
    }
    // A nonzero heal takes precedence over pow in rollPotency, so a white skill restores party
    // members by its pow and works as an ordinary pow skill on anybody else.
    if (skill_.white) {
        skill_.heal = Arena::isP(target_) ? skill_.pow : 0;
    }
}

void Casting::takeBonus(const Skill& bonus) {
    if (bonus.special == Special::MANACC && !reaction_) {
        effect_.critical = Effect::MISS;
    }
    modifier_ += bonus.dmgMod;
    effect_.emod += bonus.emod;
    if (bonus.statmod) {
        for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
            int& shift = effect_.statmod[axis];
            const int received = target_.statmod[axis];
            // The first clamp bounds the bonus itself, the second bounds it together with what the
            // target already carries. With a bonus of 2 on a target at 2, the sum 4 is cut to 3,
            // and a shift of 1 is left to apply.
            shift = std::clamp(shift + (*bonus.statmod)[axis], -MAX_BONUS_SHIFT, MAX_BONUS_SHIFT);
            shift = std::clamp(shift + received, -MAX_BONUS_SHIFT, MAX_BONUS_SHIFT) - received;
        }
    }
    if (bonus.guard && bonus.guard->against == skill_.sentiment) {
        effect_.multiplier *= bonus.guard->factor;
    }
    if (bonus.invert != Invert::NEITHER) {
        skill_.invert = bonus.invert;
    }
}

void Casting::moveAmount(int amount, bool restorative) {
    effect_.damage = amount;
    effect_.doesDamage = true;
    effect_.restorative = restorative;
}

void Casting::rollPotency(int numTargets, bool simulate) {
    const double luck = simulate ? AVERAGE_LUCK : WORST_LUCK + LUCK_RANGE * Random::real();
    const bool heals = skill_.heal != 0;
    // Totem and form bonuses are summed before they multiply: a dmgMod of 0.2 and one shared form
    // give 1 + 0.2 + 0.1 = 1.3.
    const double amount = potency(luck) * (modifier_ + formBonus()) * (heals ? skill_.heal : skill_.pow);
    moveAmount(toInt(amount / numTargets), heals);
}

double Casting::potency(double luck) const {
    double value = BASE_POTENCY * runeFactor(user_) * runeFactor(target_);
    value *= user_.empower[Skill::empowerEntry(skill_.flavour)];
    value *= moodFactor(user_) * moodFactor(target_);
    // Resistance equal to MAX_RESISTANCE brings the amount to 0. The user's empowerment for the
    // sentiment counts only inside this branch.
    if (target_.resist.has(skill_.sentiment)) {
        value *= static_cast<double>(Stats::MAX_RESISTANCE - target_.resist[skill_.sentiment]) / Stats::MAX_RESISTANCE;
        value *= user_.empower[Skill::empowerEntry(skill_.sentiment)];
    }
    if (summonsAgainstMiasmon()) {
        // The totem can be dereferenced unchecked because summonsAgainstMiasmon has just found it.
        for (const Form form : Item::findTotem(user_.equip[Slot::MIND])->forms) {
            value *= user_.empower[Skill::empowerEntry(form)];
        }
        value *= integrationFactor();
    }
    value *= excitementFactor(user_, Invert::USER) * excitementFactor(target_, Invert::TARGET);
    return value * luck * traitFactor() * effect_.multiplier;
}

double Casting::runeFactor(const Stats& combatant) const {
    const int steps = combatant.runes.at(Type::axis(skill_.flavour)) * Type::direction(skill_.flavour);
    // Adding MAX_RUNE moves the signed steps to an index from 0. The checked at() throws if a rune
    // lies outside the table's range.
    return RUNE_FACTORS.at(steps + Type::MAX_RUNE);
}

double Casting::moodFactor(const Stats& combatant) const {
    // A combatant with both moods gets 2 × 0.5 = 1, so they cancel out.
    return (combatant.hasMood(skill_.sentiment) ? 2 : 1) *
           (combatant.hasMood(Type::weakness(skill_.sentiment)) ? 0.5 : 1);
}

double Casting::excitementFactor(const Stats& combatant, Invert side) const {
    // Inversion makes calm count in place of excitement: an emotion of 0.8 gives 0.2 for the
    // inverted side.
    return skill_.invert == side || skill_.invert == Invert::BOTH ? 1 - combatant.emotion : combatant.emotion;
}

double Casting::traitFactor() const {
    if (skill_.type != Skill::PHYSICAL) {
        return 1;
    }
    const double factor = user_.has(Special::DREAMER) ? DREAMER_FACTOR : 1;
    if (skill_.sentiment == user_.sentiment) {
        return user_.has(Special::CONNECT) ? factor * 2 : factor;
    }
    return user_.has(Special::DISCONNECT) ? factor / 2 : factor;
}

bool Casting::summonsAgainstMiasmon() const {
    return skill_.type == Skill::PHYSICAL && target_.lifeType == LifeType::MIASMA &&
           Item::findTotem(user_.equip[Slot::MIND]);
}

double Casting::formBonus() const {
    const Item* species = Item::findTotem(target_.totemRef);
    if (!species || !summonsAgainstMiasmon()) {
        return 0;
    }
    const auto summoned = sortedForms(*Item::findTotem(user_.equip[Slot::MIND]));
    const auto met = sortedForms(*species);
    // Forms are compared place by place after sorting. Forms 2 and 10 sort as "10", "2", and so
    // share no place with 2 and 5, though both pairs hold a 2.
    return SHARED_FORM_BONUS * ((summoned[0] == met[0]) + (summoned[1] == met[1]));
}

double Casting::integrationFactor() const {
    const int points = GameData::getIntegration(user_.characterID(), target_.totemRef);
    // The factor runs from 0.8 at no points through 1.0 at 300 to 1.2 at 600.
    return UNINTEGRATED_FACTOR + INTEGRATION_RANGE * points / Bestiary::MAX_INTEGRATION;
}

void Casting::rollMoods() {
    if (target_.has(Special::STOIC)) {
        return;
    }
    for (const auto& [mood, chance] : skill_.stfx) {
        // Each mood is rolled separately, so several can land at once. The random number is drawn
        // before immunity is checked, so immunity does not alter the sequence of draws.
        if (Random::real() < chance && std::ranges::find(target_.immune, mood) == target_.immune.end()) {
            effect_.stfx.push_back(mood);
        }
    }
}

void Casting::takeSpecial() {
    if (skill_.special == Special::FEED) {
        // An excited victim undoes the feeder's rapport; a calm one builds it.
        const int meal = toInt(user_.maxhp * (2 * target_.emotion - 1) * FEED_SHARE);
        // With maxhp 100 and a victim at 0.75 the meal is 40 and restorative, and emod is 0.2 -
        // 0.9 = -0.7. At 0.25 the meal is -40, moved as a plain 40.
        moveAmount(std::abs(meal), meal > 0);
        effect_.emod = FEED_HUNGER - FEED_CALMING * target_.emotion;
        effect_.rebounds = true;
    } else if (skill_.special == Special::DIFFERENCE) {
        const bool onMember = Arena::isP(target_);
        // A member loses half, rounded up, so 5 becomes 2 and 1 becomes 0. Anybody else loses the
        // whole rapport.
        moveAmount(onMember ? (target_.hp + 1) / 2 : target_.hp, !onMember);
        for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
            // With runes of 1 and 2 the shift is -3, which added to the target's 2 gives -1, the
            // opposite of the user's. Doubling would spoil this, hence the exception in
            // takeRecipientTraits.
            effect_.statmod[axis] = -(user_.runes[axis] + target_.runes[axis]);
        }
    } else if (skill_.special == Special::KO) {
        moveAmount(target_.maxhp, false);
    }
}

void Casting::takeRecipientTraits() {
    const Stats& recipient = effect_.rebounds ? user_ : target_;
    if (recipient.has(Special::IMPRESSIONABLE) && skill_.special != Special::DIFFERENCE) {
        for (int& shift : effect_.statmod) {
            shift = std::clamp(shift * 2, -MAX_DOUBLED_SHIFT, MAX_DOUBLED_SHIFT);
        }
    }
    // The whole change is dropped, the totem's share included.
    if (skill_.emod > 0 && recipient.has(Special::CALM)) {
        effect_.emod = 0;
    }
}

} // namespace nl
