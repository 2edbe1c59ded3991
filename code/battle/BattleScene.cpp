/*
 * Stands the puppets in two slanting lines and moves, summons, fades and layers them. populate()
 * fixes a home for each combatant, keyed by the address of its Stats, and steps are measured from
 * that home. Summons are kept one to a member, fade under one shared direction, and leave the map
 * when their fade has taken them off the scene. Later children are drawn in front, which is why
 * some additions are followed by a sort and others are inserted at a chosen index.
 */
#include "code/battle/BattleScene.h"

#include "code/battle/FloatyNumbers.h"
#include "code/data/Arena.h"
#include "code/data/Bestiary.h"
#include "code/data/Effect.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

constexpr double FULL_SIDE = 4;
/// From one place in a line to the next, away from the other side and towards the viewer.
constexpr Point RANK{24, 26};
constexpr double PARTY_ACROSS = 0.7;
constexpr double FOES_ACROSS = 0.3;
constexpr double FIRST_RANK_HEIGHT = 115;
/// On screens taller than this, everybody stands higher by a share of the excess.
constexpr double LIFT_FROM = 300;
constexpr double LIFT_SHARE = 0.4;

constexpr double SUMMON_DISTANCE = 40;
constexpr double SHIELD_DISTANCE = 20;
constexpr int MARKER_INTERVAL = 30;

// Centres a shorter line within the four ranks: one alone gets rank 1.5, two get 1 and 2, four get
// 0 to 3. On a screen 400 high the lift is 100 * 0.4 = 40, so rank 0 stands at y = 400 - 115 - 40
// = 245.
Point homeOf(std::size_t place, std::size_t count, bool isFoe) {
    const double rank = static_cast<double>(place) + (FULL_SIDE - static_cast<double>(count)) / 2;
    const double lift = std::max(Screen::H - LIFT_FROM, 0.0) * LIFT_SHARE;
    const double across = isFoe ? Screen::W * FOES_ACROSS - RANK.x * rank : Screen::W * PARTY_ACROSS + RANK.x * rank;
    return {std::trunc(across), std::trunc(Screen::H - FIRST_RANK_HEIGHT - lift + RANK.y * rank)};
}

std::vector<std::shared_ptr<FloatyNumbers>> markersFor(const Effect& effect, const Stats& target) {
    using enum FloatyNumbers::Style;
    if (effect.missed()) {
        return {FloatyNumbers::miss()};
    }
    std::vector<std::shared_ptr<FloatyNumbers>> markers;
    if (effect.doesDamage) {
        // Seen from the player's side: healing a member or harming a foe is good news, while
        // healing a foe compares true with false and gets the harm style.
        const bool goodNews = effect.restorative == Arena::isP(target);
        markers.push_back(FloatyNumbers::number(effect.damage, effect.sentiment, goodNews ? NUM_HEAL : NUM_HARM));
    }
    for (const Sentiment mood : effect.stfx) {
        markers.push_back(FloatyNumbers::mood(mood));
    }
    for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
        if (effect.statmod[axis] != 0) {
            markers.push_back(FloatyNumbers::runeShift(axis, effect.statmod[axis]));
        }
    }
    return markers;
}

} // namespace

void BattleScene::populate(const std::vector<StatsPtr>& party, const std::vector<StatsPtr>& foes) {
    line(party, false);
    line(foes, true);
}

void BattleScene::line(const std::vector<StatsPtr>& side, bool areFoes) {
    for (std::size_t place = 0; place < side.size(); ++place) {
        const Point home = homeOf(place, side.size(), areFoes);
        // The insertion doubles as the test for newcomers, so a Stats that already has a home gets
        // no second puppet. A newcomer's home is reckoned from the side's present size.
        if (positions_.try_emplace(side[place].get(), home).second) {
            models_.push_back(make<Model>(side[place], home.x, home.y, areFoes, areFoes ? Model::Choice("idle") : 0));
        }
    }
}

Model& BattleScene::modelOf(const Stats& combatant) const {
    return **std::ranges::find(models_, &combatant, [](const auto& model) { return model->stats().get(); });
}

void BattleScene::stepOut(const Stats& member, double progress) {
    // Set from the home, not from the present x, so repeated calls do not add up. Progress 0.5
    // puts the puppet 16 to the left of its home.
    modelOf(member).x = positions_.at(&member).x - STEP_DISTANCE * progress;
}

void BattleScene::conjure(const Stats& member, std::size_t slot) {
    const StatsPtr species = Bestiary::totem(member.equip[slot]);
    if (!species) {
        return;
    }
    const bool isShield = slot == Slot::HEART;
    const Model& owner = modelOf(member);
    // This is a reference into the map: a first summon finds a fresh null entry, a later one
    // replaces the puppet that was there.
    std::shared_ptr<Model>& summon = summons_[&member];
    if (summon) {
        summon->removeFromParent();
    }
    // Placed by where the owner stands now, so the summon of a member who has stepped out appears
    // further forward too.
    summon = make<Model>(species, owner.x - (isShield ? SHIELD_DISTANCE : SUMMON_DISTANCE), owner.y, false,
                         isShield ? "hit" : "spellcast");
    summon->name = Model::SUMMON;
    summon->setAlpha(0);
    summonFade_ = 1;
    // An unsorted shield remains the newest child and so covers its owner.
    if (!isShield) {
        sortDepths();
    }
}

Model& BattleScene::casterFor(const Stats& combatant) const {
    return hasSummon(combatant) ? *summons_.at(&combatant) : modelOf(combatant);
}

void BattleScene::dismissSummons() {
    summonFade_ = -1;
}

void BattleScene::fadeSummons() {
    // The callback merely detaches the puppet. Its entry is erased when the missing parent is
    // noticed, so the map is not changed from inside the fade.
    std::erase_if(summons_, [this](const auto& entry) {
        Model& summon = *entry.second;
        Misc::fadeTrans(summon, summonFade_, [&] { summon.removeFromParent(); });
        return !summon.parent();
    });
}

void BattleScene::showMarkers(const Effect& effect, const Stats& target) {
    // Each marker gets a value 30 higher than the one before: a number, a mood and a rune shift
    // get 0, 30 and 60.
    int hide = 0;
    for (const auto& marker : markersFor(effect, target)) {
        add(marker)->place(modelOf(target).target(), hide);
        hide += MARKER_INTERVAL;
    }
}

void BattleScene::addInFrontOf(const Stats& combatant, std::shared_ptr<Node> node) {
    // Directly after the puppet's own index, so that puppets standing nearer to the viewer still
    // cover the node.
    insert(std::move(node), indexOf(modelOf(combatant)) + 1);
}

void BattleScene::sortDepths() {
    sortChildren([](const Node& a, const Node& b) { return a.y < b.y; });
}

} // namespace nl
