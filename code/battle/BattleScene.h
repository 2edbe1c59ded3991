#pragma once

#include "code/battle/Model.h"

#include <map>
#include <vector>

namespace nl {

struct Effect;

/// What moves on the battlefield: the combatants' puppets, their summoned totems, numbers and particles.
class BattleScene : public Container {
public:
    /// How far the acting party member steps towards the foes.
    static constexpr int STEP_DISTANCE = 32;

    /// Stands the party on the right and the foes on the left. Whoever stands already stays.
    void populate(const std::vector<StatsPtr>& party, const std::vector<StatsPtr>& foes);

    /// One for each combatant: the party's, then the foes'.
    const std::vector<std::shared_ptr<Model>>& models() const { return models_; }
    /// Only for combatants of this battle.
    Model& modelOf(const Stats& combatant) const;

    /// Puts a party member's puppet between its home, at 0, and its place in front, at 1.
    void stepOut(const Stats& member, double progress);

    /// Brings forth the totem of a slot: the Mind's to cast, or the Heart's as a shield.
    void conjure(const Stats& member, std::size_t slot);
    bool hasSummon(const Stats& member) const { return summons_.contains(&member); }
    /// The puppet whose animation casts the combatant's skill: its summon, if it has one.
    Model& casterFor(const Stats& combatant) const;
    void dismissSummons();
    /// One frame of the summons' coming or going.
    void fadeSummons();

    /// Floats an effect's number and markers over a puppet, one after another.
    void showMarkers(const Effect& effect, const Stats& target);
    void addInFrontOf(const Stats& combatant, std::shared_ptr<Node> node);
    /// Puts what is higher on the screen behind.
    void sortDepths();

private:
    void line(const std::vector<StatsPtr>& side, bool areFoes);

    std::vector<std::shared_ptr<Model>> models_;
    std::map<const Stats*, Point> positions_;
    std::map<const Stats*, std::shared_ptr<Model>> summons_;
    /// 1 while the summons fade in, -1 while they fade out.
    int summonFade_ = 0;
};

} // namespace nl
