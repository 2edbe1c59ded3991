/*
 * Carries a skill from the cast to its effects. beginSkill() starts the animation and settles who
 * may react, a single touch during the cast then wins or loses the reaction, and doSkill() applies
 * the skill to each target. finishSkill() steps in when the animation has not brought that about.
 * Gains in integration are gathered on the way and shown at the end of the turn.
 */
#include "code/battle/Battle.h"
#include "code/battle/BattleScene.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/pfx/ParticleEffect.h"
#include "code/utils/Audio.h"
#include "code/utils/Colour.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace nl {
namespace {

constexpr double POPUP_HEIGHT = 60;
constexpr Rgb EXCITED_TINT = 0xFF4444;
constexpr Rgb CALMED_TINT = 0x6688FF;

/// The slot whose totem takes part in the actor's skill: a summoner's Mind, or the Heart of a foe's target.
std::size_t slotInPlay() {
    // The actor's side alone decides: a member's skill uses the Mind slot even when its target is
    // a friend.
    return Arena::isP(*Battle::actor) ? Slot::MIND : Slot::HEART;
}

} // namespace

void Battle::beginSkill(Skill chosen) {
    skill = std::move(chosen);
    enter(State::Spellcast);
    play(*actor, skill->type == Skill::PHYSICAL ? "summon" : "spellcast");
    skillPopups_->add(SkillPopup::skillName(*skill, above(*actor)));

    // Thinned out in a copy, since doSkill() still needs all of the targets.
    reactors_ = targets;
    std::erase_if(reactors_, [this](const StatsPtr& target) { return !mayReact(*target); });
    // With nobody to react, the chance is gone from the start and touches are ignored without a
    // sound.
    reactionChance_ = !reactors_.empty();
}

bool Battle::mayReact(const Stats& target) const {
    if (skill->noReact) {
        return false;
    }
    // Tested ahead of the target's own state, so here the chance is open even if the target wears
    // no totem.
    if (isP(*actor) && skill->type == Skill::PHYSICAL) {
        // A summoner strengthens its summon.
        return true;
    }
    // Whoever casts, a target defends with its Heart totem. Not the caster itself: standing guard would cut short the
    // casting whose events carry its turn on.
    return &target != actor.get() && target.alive() && Item::findTotem(target.equip[Slot::HEART]);
}

bool Battle::canReact() const {
    // The puppet's own flag opens and shuts the window within the cast. It is read from the summon
    // if there is one, otherwise from the actor.
    return state_ == State::Spellcast && reactionChance_ && life_->casterFor(*actor).reactionChance;
}

void Battle::updateReactionHint() {
    reactionHuge_->visible = canReact();
}

void Battle::touchDown(const Touch& /*touch*/) {
    if (!reactionChance_) {
        return;
    }
    // Must be read before reactionChance_ is cleared, since canReact() depends on it. Clearing it
    // makes this the only try: a touch that comes too early spends the chance.
    reactionSuccess_ = canReact();
    reactionChance_ = false;
    updateReactionHint();
    Audio::sfx(reactionSuccess_ ? "ding" : "error");
    if (reactionSuccess_) {
        for (const StatsPtr& target : reactors_) {
            react(*target);
        }
    }
}

void Battle::react(const Stats& target) {
    const std::size_t slot = slotInPlay();
    const Stats& wearer = slot == Slot::MIND ? *actor : target;
    if (const Item* totem = Item::findTotem(wearer.equip[slot])) {
        skillPopups_->add(SkillPopup::reaction(*totem->skillsIn(slot).back(), above(wearer)));
    }
    // Guard and shield are for party targets; when a member strikes a foe, a reaction shows no
    // more than its popup.
    if (isP(target)) {
        play(target, "guard");
        life_->conjure(target, Slot::HEART);
        if (isP(*actor)) {
            // A friend's spell: the caster has stepped out in front of the shield, and must not vanish behind it.
            life_->sortDepths();
        }
    }
}

void Battle::summonConjure() {
    // Once the skill has taken effect, a late call brings no summon.
    if (state_ == State::Spellcast) {
        life_->conjure(*actor, Slot::MIND);
    }
}

void Battle::summonDismiss() {
    life_->dismissSummons();
}

void Battle::doSkill() {
    if (state_ != State::Spellcast) {
        return;
    }
    // Leaving State::Spellcast before anything is applied makes a second call return at once, so a
    // cast takes effect a single time.
    enter(State::Finishing);
    // Counted ahead of the loop, whose exchange leaves targets empty.
    const int count = static_cast<int>(targets.size());
    for (const StatsPtr& chosen : std::exchange(targets, {})) {
        const Effect fx = skill->execute(*actor, *chosen, reactionSuccess_, count, false, this);
        // On a rebound, numbers, impact and integration go to the actor. The one first chosen
        // still decides the layer and side of the particles.
        const StatsPtr& target = fx.rebounds ? actor : chosen;
        applyDamageNumbers(fx, *target, *chosen);
        integrate(fx, target);
    }
    reactionChance_ = reactionSuccess_ = false;
    updateReactionHint();
}

/// Makes up for any event that the casting puppets left out.
void Battle::finishSkill() {
    if (state_ == State::Spellcast) {
        Log::warn("The puppet {} did not raise \"execute\"", life_->casterFor(*actor).type);
        life_->modelOf(*actor).reactionChance = false;
        doSkill();
    }
    // A member's turn passes here twice, from stepback() and again from endTurn(). The second time
    // the cast is over, and the dismissal just repeats.
    summonDismiss();
}

void Battle::applyDamageNumbers(const Effect& fx, const Stats& target, const Stats& originalTarget) {
    life_->showMarkers(fx, target);
    if (fx.missed()) {
        return;
    }
    showImpact(fx, target);

    Model& puppet = life_->modelOf(target);
    if (fx.emod != 0) {
        puppet.tint(fx.emod > 0 ? EXCITED_TINT : CALMED_TINT);
    }
    if (!skill->pfx.empty()) {
        const Point core = puppet.target();
        // An item skill's desc is read as the digits of a colour; other skills leave the particles
        // untinted.
        const auto tint = skill->type == Skill::ITEM ? std::optional(Colour::fromDigits(skill->desc)) : std::nullopt;
        life_->addInFrontOf(originalTarget,
                            ParticleEffect::create(skill->pfx, core.x, core.y, isP(originalTarget), tint));
    }
    puppet.battleFace();
}

void Battle::showImpact(const Effect& fx, const Stats& target) {
    // The actor's own animation must play on, since its events end the turn.
    if (!fx.doesDamage || &target == actor.get()) {
        return;
    }
    const bool isMember = isP(target);
    // Only those who took up the reaction stand guard; the rest of a struck party flinches.
    const bool guards = reactionSuccess_ && std::ranges::find(reactors_, &target, &StatsPtr::get) != reactors_.end();
    // The order of the cases counts: a revival comes before everything, and a member brought down
    // falls rather than flinches. A foe brought down is merely hit, and healing without revival
    // plays nothing.
    if (fx.revive) {
        play(target, "rise");
    } else if (isMember && !target.alive()) {
        play(target, "fall");
    } else if (!fx.restorative && !(isMember && guards)) {
        play(target, "hit");
    }
}

void Battle::integrate(const Effect& fx, const StatsPtr& target) {
    const std::size_t slot = slotInPlay();
    const StatsPtr& member = slot == Slot::MIND ? actor : target;
    // One gain per member until showIntegration() empties the list: a summoner who strikes three
    // foes gains from the first non-zero damage alone.
    const bool counted =
        std::ranges::any_of(integrationPoints_, [&](const auto& each) { return each.first == member; });
    if (fx.damage == 0 || fx.missed() || !life_->hasSummon(*member) || counted ||
        GameData::isIntegrationDisabled(*member)) {
        return;
    }
    const std::string& totem = member->equip[slot];
    // Read before the increase, because the gain records the old value beside the amount gained.
    const int before = GameData::getIntegration(member->characterID(), totem);
    integrationPoints_.push_back({member, {totem, before, GameData::increaseIntegration(*member, totem, fx.damage)}});
}

void Battle::showIntegration() {
    Log::debug("--INTEGRATION:------");
    for (const auto& [member, gain] : std::exchange(integrationPoints_, {})) {
        Log::debug("{}: {},{},{}", member->name(), gain.totem, gain.before, gain.gained);
        // A gain of zero is logged, but leaves the state at Waiting and shows no popup.
        if (gain.gained != 0) {
            enter(State::Integration);
            skillPopups_->make<IntegrationPopup>(gain, above(*member), [this] { redrawGUI(); });
        }
    }
    Log::debug("------");
}

Point Battle::above(const Stats& combatant) const {
    return life_->modelOf(combatant).target() - Point{0, POPUP_HEIGHT};
}

} // namespace nl
