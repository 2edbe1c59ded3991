/*
 * Checks the sums behind one use of a skill: damage, shifts of runes and emotion, moods, and the
 * traits and totems that bend them. The fixture levels a member and a foe so that a strong skill
 * does 1000, and tests then change a factor and compare the new figure. Previews give exact
 * numbers and leave the target alone, while real uses include luck and alter the combatants. The
 * fixture is also the arena that cast reports to, which is how messages are collected.
 */
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "tests/data/RulesTest.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

using testing::ElementsAre;

/// A member and a foe with nothing to tell them apart, both half excited.
class SkillUse : public RulesTest, public Arena {
protected:
    StatsPtr member = neutral(join("elwyen"));
    StatsPtr foe = neutral(meet("PUP01"));
    std::vector<std::string> messages;

    void msg(const std::string& text) override { messages.push_back(text); }
    void redrawBox(const Stats&) override {}

    // Changes the given stats in place and hands the same pointer back. Emotion is set to a half
    // because at 0 an ordinary skill does nothing.
    static StatsPtr neutral(StatsPtr stats) {
        stats->baseRunes = stats->runes = {};
        stats->resist = {};
        stats->empower.fill(1);
        stats->emotion = 0.5;
        return stats;
    }

    /// Strong enough to show small factors in whole numbers: 1000 between neutral combatants.
    static Skill strong(Skill skill) {
        skill.pow = 100;
        return skill;
    }

    int preview(const Skill& skill, bool reaction = false, int targets = 1) const {
        // The last argument asks for a preview, which leaves out luck and does not change hp.
        return skill.execute(*member, *foe, reaction, targets, true).damage;
    }

    Effect cast(std::string_view id, const StatsPtr& user, const StatsPtr& target) {
        return Skill::find(id)->execute(*user, *target, false, 1, false, this);
    }

    // The totem stays in the mind slot after the call, so a second summon in a test also changes
    // what the member wears for the first skill.
    Skill summon(const std::string& totem) const {
        member->equip[Slot::MIND] = totem;
        return strong(*Item::toSummonSkill(totem));
    }
};

TEST_F(SkillUse, APlainSkillMovesTenGiveOrTakeLuck) {
    const Skill& ecstasy = *Skill::find("SPELLBLS");
    EXPECT_EQ(preview(ecstasy), 10);
    // Three targets share the potency: 10 / 3 comes out as 3.
    EXPECT_EQ(preview(ecstasy, false, 3), 3);
    EXPECT_EQ(foe->hp, 0);

    // Damage is added to a foe's hp, which starts at 0, so its maximum has to be large enough to
    // take about 1000. Luck moves the figure by up to five percent.
    foe->baseHP = 5000;
    const Effect effect = strong(ecstasy).execute(*member, *foe);
    EXPECT_NEAR(effect.damage, 1000, 50);
    EXPECT_EQ(foe->hp, effect.damage);
}

TEST_F(SkillUse, EachFactorScalesThePotency) {
    using Change = void (*)(Stats & user, Stats & target);
    // Changes are measured against 1000. Each point of resistance takes a quarter: -2 gives 1500,
    // 1 gives 750 and 4 gives 0. Empowerments multiply, 1.5 * 2 making 3000. A mood on both sides
    // makes it four times as much for BLISS and a quarter for FEAR.
    const std::pair<Change, int> cases[] = {
        {[](Stats& u, Stats& t) { u.runes[2] = 2, t.runes[2] = -1; }, 1000},
        {[](Stats& u, Stats& t) { u.runes[2] = 2, t.runes[2] = -2; }, 500},
        {[](Stats& u, Stats& t) { u.runes[2] = 1, t.runes[0] = 2; }, 1500},
        {[](Stats&, Stats& t) { t.resist[Type::BLISS] = -2; }, 1500},
        {[](Stats&, Stats& t) { t.resist[Type::BLISS] = 1; }, 750},
        {[](Stats&, Stats& t) { t.resist[Type::BLISS] = 4; }, 0},
        {[](Stats& u, Stats&) { u.empower[2] = 1.5, u.empower[12] = 2; }, 3000},
        {[](Stats& u, Stats& t) { u.stfx = t.stfx = {Type::BLISS}; }, 4000},
        {[](Stats& u, Stats& t) { u.stfx = t.stfx = {Type::FEAR}; }, 250},
        {[](Stats& u, Stats&) { u.emotion = 0; }, 0},
    };
    for (const auto& [change, expected] : cases) {
        // Fresh copies keep one case's changes out of the next.
        Stats user = *member;
        Stats target = *foe;
        change(user, target);
        EXPECT_EQ(strong(*Skill::find("SPELLBLS")).execute(user, target, false, 1, true).damage, expected);
    }
}

TEST_F(SkillUse, SummonsGrowWithIntegrationFormsReactionsAndTraits) {
    const Skill leafish = summon("LEAFISH");
    EXPECT_EQ(preview(leafish), 800);
    // The entry is for the foe's kind, PUP01, not for the totem summoned. Nothing gives 800, 300
    // gives 1000 and 600 gives 1200, a straight line from 0.8 to 1.2.
    GameData::integration["elwyen"]["PUP01"] = 600;
    EXPECT_NEAR(preview(leafish), 1200, 1);
    GameData::integration["elwyen"]["PUP01"] = 300;
    EXPECT_EQ(preview(leafish), 1000);
    // A reaction adds a fifth to the 1000. The trait figures that follow are again without it.
    EXPECT_EQ(preview(leafish, true), 1200);

    member->special = {Special::DREAMER, Special::DISCONNECT};
    EXPECT_EQ(preview(leafish), 625);
    member->special = {Special::CONNECT};
    member->sentiment = Type::CREATION;
    EXPECT_EQ(preview(leafish), 2000);

    const Skill pup = summon("PUP01");
    EXPECT_EQ(preview(pup), 1200) << "both forms are shared";
    foe->totemRef = "PHANTOMARE";
    EXPECT_EQ(preview(pup), 800) << "forms 3 and 11 pair off as 11, 3 against 3, 9";
}

TEST_F(SkillUse, AManualSummonMissesWithoutItsReaction) {
    const Skill fungoblin = summon("FUNGOBLIN");
    EXPECT_TRUE(fungoblin.execute(*member, *foe).missed());
    EXPECT_EQ(foe->hp, 0);
    EXPECT_FALSE(fungoblin.execute(*member, *foe, true).missed());
}

TEST_F(SkillUse, ABonusShiftStopsAtThree) {
    const Skill flowl = summon("FLOWL");
    EXPECT_EQ(flowl.execute(*member, *foe, true, 1, true).statmod, (Runes{1, 0, 0}));
    // With the target's shift already at 3, the effect reports no change at all, not one that is
    // cut off later.
    foe->statmod[0] = 3;
    EXPECT_EQ(flowl.execute(*member, *foe, true, 1, true).statmod, Runes());
}

TEST_F(SkillUse, AHeartTotemDullsAFoesSkill) {
    const Skill despair = strong(*Skill::find("SPELLSRW"));
    member->equip[Slot::HEART] = "LAVENDEER";
    // Here the member is the target. Its totem takes a fifth off the 1000, and its reaction halves
    // the 800 that is left.
    EXPECT_EQ(despair.execute(*foe, *member, false, 1, true).damage, 800);
    EXPECT_EQ(despair.execute(*foe, *member, true, 1, true).damage, 400);
}

TEST_F(SkillUse, OneUseLeavesTheSkillAsItWas) {
    // A reference into the shared list: had the use written its healing into the skill, heal would
    // no longer be 0 here.
    const Skill& care = *Skill::find("CARE");
    EXPECT_TRUE(care.execute(*member, *member, false, 1, true).restorative);
    EXPECT_EQ(care.heal, 0);

    const Skill pup = summon("PUP01");
    // Without emotion an ordinary skill does nothing, but a summon still has an effect. Whatever
    // it turns round for that use must not stay in the skill.
    member->emotion = 0;
    EXPECT_GT(preview(pup), 0);
    EXPECT_EQ(pup.invert, Invert::NEITHER);

    const Skill potion = Potion::toSkill("0 2 6 12");
    member->special = {Special::ALCHEMIST};
    // If the trait's change were kept in the potion, the second use would start from different
    // figures.
    for (int use = 0; use < 2; ++use) {
        const Effect effect = potion.execute(*member, *member, false, 1, true);
        EXPECT_EQ(effect.damage, 40);
        EXPECT_EQ(effect.emod, 0.5);
        EXPECT_EQ(effect.statmod, (Runes{0, -2, 0}));
    }
}

TEST_F(SkillUse, DifferenceInvertsRunesAndUndoesRapport) {
    member->runes = {2, 1, 0};
    foe->baseRunes = foe->runes = {-1, 0, 2};
    foe->hp = 300;
    cast("DIFFERENCE", member, foe);
    // The foe ends with the user's runes negated, whatever its own were.
    EXPECT_EQ(foe->runes, (Runes{-2, -1, 0}));
    EXPECT_EQ(foe->hp, 0);

    member->hp = 15;
    cast("DIFFERENCE", foe, member);
    // A member loses half of its hp, rounded down from 7.5, where the foe lost all 300.
    EXPECT_EQ(member->hp, 7);
}

TEST_F(SkillUse, FeedingFallsOnTheFeeder) {
    // The foe is the user and the member is fed to it, yet the foe's own hp and emotion change.
    EXPECT_TRUE(cast("FEED", foe, member).rebounds);
    EXPECT_EQ(foe->hp, 0);
    EXPECT_NEAR(foe->emotion, 0.1, 1e-9);

    member->emotion = 0;
    cast("FEED", foe, member);
    // The change follows the member's emotion: a half leaves hp at 0, calm at 0 adds 640, and 0.75
    // takes 320 off again.
    EXPECT_EQ(foe->hp, 640);

    member->emotion = 0.75;
    cast("FEED", foe, member);
    EXPECT_EQ(foe->hp, 320);
    EXPECT_EQ(member->hp, member->maxhp);
    EXPECT_EQ(messages.front(), "The PUP Mk I is appeased by Elwyen's calm...");
    EXPECT_EQ(messages.back(), "The PUP Mk I intensifies due to Elwyen's excitement!");
}

TEST_F(SkillUse, ExhaustionAndHelp) {
    member->stfx = {Type::BLISS};
    cast("END", foe, member);
    EXPECT_EQ(member->kocount, 6);
    EXPECT_EQ(member->emotion, 1);
    EXPECT_TRUE(member->stfx.empty());
    // The steps build on each other: a hit on the exhausted member brings its count from 6 to 3,
    // and help then clears it.
    cast("PAIN", foe, member);
    EXPECT_EQ(member->kocount, 3);

    EXPECT_TRUE(cast("HELP", join("corvin", 2), member).revive);
    EXPECT_EQ(member->hp, 80);
    EXPECT_EQ(member->kocount, 0);
}

TEST_F(SkillUse, TraitsBendWhatTheirWearerReceives) {
    const StatsPtr calmStoic = join("sylvia");
    EXPECT_TRUE(cast("ENTHUSE", member, calmStoic).missed());
    EXPECT_TRUE(cast("MOODBLS", member, calmStoic).missed());
    // The mood is set directly, because one cast on this member would miss as the line before
    // shows.
    calmStoic->stfx = {Type::FEAR};
    cast("RELAX", calmStoic, calmStoic);
    EXPECT_TRUE(calmStoic->stfx.empty());
    EXPECT_EQ(calmStoic->emotion, 0);

    const StatsPtr neurotic = join("enki");
    neurotic->emotion = 0.25;
    cast("FIERCE", foe, neurotic);
    EXPECT_EQ(neurotic->emotion, 0.75);
    const int drained = cast("PAIN", foe, neurotic).damage;
    // Luck varies the damage, so the expected rise is worked out from what was drained: 20 would
    // add 20 / 200 * 0.6 * 2 = 0.12.
    EXPECT_DOUBLE_EQ(neurotic->emotion, 0.75 + drained / 200.0 * 0.6 * 2);

    EXPECT_EQ(cast("EVILCHARGE", foe, join("corvin", 1)).statmod, (Runes{0, 0, -4}));
}

TEST_F(SkillUse, ANewMoodReplacesTheOldAndABlankPotionMisses) {
    member->stfx = {Type::FEAR};
    cast("MOODBLS", member, member);
    EXPECT_THAT(member->stfx, ElementsAre(Type::BLISS));
    EXPECT_TRUE(Potion::toSkill("15 15 15 15").execute(*member, *member).missed());
}

} // namespace
} // namespace nl
