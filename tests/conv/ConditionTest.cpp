/*
 * Checks which condition texts hold, first against flags set by hand and then for a person spoken
 * to on the field. Condition::holds takes the bare text, while a check node with a speaker asks
 * whether that person is in the party. The plain tests write straight to GameData, and the field
 * test needs a started world and a talk, since its keywords depend on who was spoken to last.
 */
#include "code/conv/Condition.h"

#include "code/conv/ConvNode.h"
#include "code/data/GameData.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "tests/support/WorldTest.h"

namespace nl {
namespace {

TEST(Condition, TestsTheEpisodesFlags) {
    GameData::cleared.set("WEATHER", "sunset");
    GameData::cleared.set("three", "3");
    GameData::cleared.set("flag", true);
    // Equality compares text and the other signs compare numbers: an unset flag is not equal to 0
    // but does pass >= 0, and "3" differs from "3.0". A flag set to true reads as 1.
    for (const char* text : {"VAR WEATHER = sunset", "VAR unset != 0", "VAR unset >= 0", "VAR three > 2",
                             "VAR three <= 3.9", "VAR WEATHER < 1", "VAR flag = 1", "VAR flag = 1\rVAR three = 3"}) {
        EXPECT_TRUE(Condition::holds(text)) << text;
    }
    // Each line of a text must hold, so an unknown word or even an empty line after a line break
    // makes the whole fail. Case and single spaces matter too.
    for (const char* text : {"VAR WEATHER != sunset", "VAR unset = 0", "VAR three = 3.0", "VAR three < 3",
                             "VAR three == 3", "VAR flag = true", "VAR flag = 1\nPERHAPS", "VAR flag = 1\n",
                             "var flag = 1", "VAR  flag = 1", "VAR flag", "", "CHAT 0", "CHAT", "ITEMOVER X"}) {
        EXPECT_FALSE(Condition::holds(text)) << text;
    }
    GameData::cleared.set("CHAT", 2);
    // With CHAT at 2 both 0 and 2 hold, though "CHAT 0" failed above while CHAT was unset.
    EXPECT_TRUE(Condition::holds("CHAT 0\nCHAT 2"));
    EXPECT_FALSE(Condition::holds("CHAT 3"));
}

TEST(Condition, ANodeWithASpeakerAsksAboutTheParty) {
    GameData::party = {"corvin", "enki"};
    // With a speaker the words count only if they are "!", which turns the answer round: "PERHAPS"
    // passes for enki, who is in the party, and a true VAR fails for deugan, who isn't.
    const auto check = [](const char* words, const char* speaker) {
        return ConvNode("", ConvNode::MODE_CHECK, words, speaker).check();
    };
    EXPECT_TRUE(check("PERHAPS", "enki_0_1_0_"));
    EXPECT_FALSE(check("VAR unset != 1", "deugan_0_1_0_"));
    EXPECT_FALSE(check("!", "enki_0_1_0_"));
    EXPECT_TRUE(check("!", "corvin_0_1_0_L"));
}

using ConditionOnTheField = WorldTest;

TEST_F(ConditionOnTheField, SomeKeywordsAskAboutTheThingSpokenTo) {
    home.put(R"(<NPC id="dad" X="10" Y="11" type="enki" conv="hello"/>)");
    world.conv("hello", R"(<node words="Hello."/>)");
    start();
    // Returns the texts that hold at the moment of the call, in the order listed, so one
    // comparison shows both what holds and what doesn't.
    const auto holding = [] {
        std::vector<std::string> texts{"CLEARED", "ALT", "SPLIT 0", "SPLIT 2", "SPLIT 0 !", "SPLIT 3 !"};
        std::erase_if(texts, [](const std::string& text) { return !Condition::holds(text); });
        return texts;
    };
    // Nobody has been spoken to yet, so even "SPLIT 0" fails.
    EXPECT_THAT(holding(), testing::IsEmpty());

    play("key X");
    // "SPLIT 0 !" stays false: it asks for the lasting value, and a missing one is not taken as 0.
    EXPECT_THAT(holding(), testing::ElementsAre("SPLIT 0"));

    GameData::clear("dad");
    GameData::clear("dad_alt");
    GameData::permavars.set("dad", 3);
    Field::room->find<NPC>("dad")->split = 2;
    // The plain SPLIT follows the person's own split of 2, and the one with "!" the stored 3, so
    // the two can differ.
    EXPECT_THAT(holding(), testing::ElementsAre("CLEARED", "ALT", "SPLIT 2", "SPLIT 3 !"));
}

} // namespace
} // namespace nl
