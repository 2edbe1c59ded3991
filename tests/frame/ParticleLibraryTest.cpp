/*
 * Runs the game's real effects library: the effects that skills and items name must each make one
 * sound and end in time, and the whole library must survive being read and written back.
 */
#include "code/data/Item.h"
#include "code/data/Skill.h"
#include "code/pfx/ParticleEffect.h"
#include "tests/frame/RecordingScreen.h"
#include "tests/support/Paths.h"

#include <set>

namespace nl {
namespace {

using ParticleLibrary = BlankScreenTest;

// The set keeps one copy of a name shared by several skills or items. Skills without an effect and
// items without a summon skill are passed over.
std::set<std::string> effectsThatEnd() {
    std::set<std::string> names{"blobpop", "potion"};
    for (const Skill& skill : Skill::LIST) {
        if (!skill.pfx.empty()) {
            names.insert(skill.pfx);
        }
    }
    for (const Item& item : Item::LIST) {
        if (const auto summon = Item::toSummonSkill(item.id)) {
            names.insert(summon->pfx);
        }
    }
    return names;
}

// The fixture fails the test for any picture or sound that is missing.
TEST_F(ParticleLibrary, HoldsEveryEffectNamedAndEachSoundsAndEnds) {
    constexpr int LONGEST = 90;
    // The effect is updated by hand and never joins the screen, so its discard flag can be read
    // afterwards.
    const auto played = [](std::string_view name) {
        const auto effect = ParticleEffect::create(name);
        for (int frame = 0; frame < LONGEST; ++frame) {
            effect->update();
        }
        return effect;
    };
    for (const std::string& name : effectsThatEnd()) {
        sounds.clear();
        EXPECT_TRUE(played(name)->discard) << name;
        EXPECT_EQ(sounds.size(), 1U) << name;
        // Frames must pass here, as the same sound asked for twice running in one frame plays once
        // and the next effect would seem silent.
        play("wait 30");
    }
    EXPECT_FALSE(played("introflame")->discard);
    EXPECT_THAT(warnings, testing::IsEmpty());

    XmlElement saved("pfx");
    for (const XmlElement& effect : ParticleEffect::DATABASE.children) {
        saved.add(ParticleEffect::fromXML(effect)->toXML());
    }
    EXPECT_TRUE(writeXml(saved) == readFile(sourceDir() / "media/include/pfx.xml")) << "not as the editor writes it";
}

} // namespace
} // namespace nl
