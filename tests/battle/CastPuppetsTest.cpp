/*
 * Checks the cast's media against what the battle code needs from it, reading the files directly
 * without running a game. Each puppet's skeleton is parsed from its JSON file and compared with
 * the skins, poses and faces of its row, and with the events that its animations raise. The
 * walking figures are looked up by name in the sprite atlas. A failure names the puppet and the
 * missing part.
 */
#include "code/battle/PuppetRow.h"
#include "code/data/Character.h"
#include "platform/runtime/Files.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nl {
namespace {

using Names = std::vector<std::string>;

nlohmann::json skeletonOf(std::string_view puppet) {
    return nlohmann::json::parse(readFile(sourceDir() / "media/include/puppets" / (std::string(puppet) + ".json")));
}

// Gives the event names in their stored order. Each event is an array with the name at index 1,
// and an animation without an "events" entry yields an empty list.
Names eventsOf(const nlohmann::json& animation) {
    Names raised;
    for (const auto& event : animation.value("events", nlohmann::json::array())) {
        raised.push_back(event.at(1));
    }
    return raised;
}

TEST(CastPuppets, HaveEverySkinPoseAndFaceOfTheirRow) {
    for (const PuppetRow& row : PuppetRow::ANIMATIONS) {
        const nlohmann::json skeleton = skeletonOf(row.id);
        const nlohmann::json& skins = skeleton.at("skins");
        for (const std::string_view skin : row.skins) {
            // An empty skin name in a row asks for nothing, so it passes without a lookup.
            EXPECT_TRUE(skin.empty() || skins.contains(skin)) << row.id << ' ' << skin;
        }
        for (const std::string_view pose : row.poses) {
            EXPECT_TRUE(skeleton.at("animations").contains(pose)) << row.id << ' ' << pose;
        }
        // The masked gods' one nameless face needs no face slot.
        for (const std::string_view face : row.faces | std::views::filter([](auto face) { return !face.empty(); })) {
            // Faces live in the default skin's "face" slot under a prefix, so a face "x" is looked
            // up as "emote_x".
            EXPECT_TRUE(skins.at("default").at("face").contains("emote_" + std::string(face))) << row.id << ' ' << face;
        }
    }
}

TEST(CastPuppets, RaiseTheEventsThatABattleWaitsFor) {
    const std::vector<std::pair<std::string, Names>> expected{
        {"idle", {}},
        {"stepto", {"endstep"}},
        {"stepback", {"endstep"}},
        {"summon", {"summon", "unsummon", "endturn"}},
        // The cringe of a hit gives way to the face that the fighter's state calls for.
        {"hit", {"reset_face", "to_idle"}},
        {"guard", {"to_idle"}},
        {"rise", {"to_idle"}},
        {"fall", {}},
        {"victory", {}},
    };
    const Names allyCast{"react", "execute", "endturn"};
    // The steele puppets also raise "unsummon" between taking effect and ending the turn.
    const Names foeCast{"react", "execute", "unsummon", "endturn"};
    for (const std::string_view puppet : {"corvin", "corvin_child", "deugan", "deugan_child", "emeela", "elwyen",
                                          "meraeadyth", "enki", "sylvia", "collie", "steele", "steele_child"}) {
        const nlohmann::json animations = skeletonOf(puppet).at("animations");
        for (const auto& [animation, events] : expected) {
            // The lists are compared whole, so a missing, additional or reordered event fails.
            EXPECT_EQ(eventsOf(animations.at(animation)), events) << puppet << ' ' << animation;
        }
        EXPECT_EQ(eventsOf(animations.at("spellcast")), puppet.starts_with("steele") ? foeCast : allyCast) << puppet;
    }
}

TEST(CastFigures, HaveEveryFrameOfEveryVariation) {
    const std::string atlas = readFile(sourceDir() / "media/include/spritesheet.xml");
    for (const Character& character : Character::LIST) {
        for (std::size_t variation = 0; variation < character.variations.size(); ++variation) {
            for (const char* frame : {"s0", "s1", "s2", "n0", "n1", "n2", "e0", "e1", "e2", "w0", "w1", "w2"}) {
                // Frame names join id, variation and frame: the first variation of corvin has
                // "corvin_0_s0" to "corvin_0_w2", twelve in all.
                const std::string name = character.id + '_' + std::to_string(variation) + '_' + frame;
                // With the quotes included, a name that is only part of a longer one does not
                // count as found.
                EXPECT_NE(atlas.find('"' + name + '"'), std::string::npos) << name;
            }
        }
    }
}

} // namespace
} // namespace nl
