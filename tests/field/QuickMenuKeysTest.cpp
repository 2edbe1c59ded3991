#include "code/gui/story/Tip.h"
#include "tests/field/FieldTest.h"

#include <fmt/core.h>

namespace nl {
namespace {

/// What stands south of the start, where the party faces. Every door leads to a room of its own.
struct Faced {
    const char* name;
    const char* things;
    /// Whether the action button meets it, and so puts the strip away.
    bool meets = true;
    /// What is then read, if anything, and where the party may walk on once it is read.
    const char* says = "";
    const char* endsIn = "home";
};

const Faced FACED[] = {
    {.name = "door", .things = R"(<Door id="inn" X="10" Y="11"/>)", .endsIn = "inn"},
    {.name = "door_into_a_scene",
     .things = R"(<Door id="hall" X="10" Y="11"/>)",
     .says = "Here you are.",
     .endsIn = "hall"},
    {.name = "crystal", .things = R"(<Prop X="10" Y="11" type="0"/>)", .says = "A soothing blue glow"},
    {.name = "sign", .things = R"(<Signpost X="10" Y="11" tip="ABOUT"/>)"},
    {.name = "person", .things = R"(<NPC id="mum" X="10" Y="11" type="lilanea" conv="hello"/>)", .says = "Hello."},
    {.name = "chest", .things = R"(<Loot id="chest" X="10" Y="11" amount="6" item="GRUUL"/>)"},
    {.name = "locked_door", .things = R"(<Door id="LOCKED" X="10" Y="11"/>)", .says = "It's locked."},
    {.name = "bush", .things = "", .says = "A bush"},
    {.name = "nothing", .things = "", .meets = false},
    {.name = "hidden_sign", .things = R"(<Signpost X="10" Y="11" tip="ABOUT" appears="NO"/>)", .meets = false},
};

void PrintTo(const Faced& faced, std::ostream* out) {
    *out << faced.name;
}

class QuickMenuKeys : public FieldTest, public testing::WithParamInterface<Faced> {
protected:
    QuickMenuKeys() {
        world.conv("hello", R"(<node words="Hello."/>)");
        // Arrival scenes begin by walking someone into place.
        world.conv("arrival", R"(<node words="MOVETO host near" mode="2"/><node words="Here you are."/>)");
        world.room("inn", {0, 0}, "Inn").put(R"(<Door id="inn" X="5" Y="5"/>)");
        world.room("hall", {0, 0}, "Hall")
            .put(R"(<Door id="hall" X="5" Y="5"/><Trigger id="t" X="5" Y="6" conv="arrival"/>
            <NPC id="host" X="12" Y="3" type="enki"/><Waypoint id="near" X="7" Y="6"/>)");
        if (std::string_view(GetParam().name) == "bush") {
            home.paint(TinyRoom::WALL, {10, 11});
        }
        home.put(GetParam().things);
    }

    static const QuickMenu& strip() { return *Field::SELF->smenu; }

    /// Reads on by keys and taps, as a player would, until the party may walk. False when it never may.
    bool readOn() {
        const auto free = [] { return Field::SELF->partyIsFree() && !Tip::tip && !Director::SELF->fader; };
        for (int i = 0; i < 200 && !free(); ++i) {
            if (Tip::tip || Field::SELF->popup) {
                game().tap({200, 150});
            } else if (Field::SELF->conv) {
                game().key(KeyCode::X);
            }
            game().wait(5);
        }
        return free();
    }
};

TEST_P(QuickMenuKeys, TheActionKeyPutsTheStripAwayForWhateverItMeetsAndTheGameGoesOn) {
    const Faced& faced = GetParam();
    start();
    play("key ENTER\nwait 12");
    ASSERT_TRUE(strip().active);

    play("key X");
    EXPECT_EQ(strip().active, !faced.meets);
    if (*faced.says != '\0') {
        play(fmt::format("until {}", faced.says));
    }
    if (!faced.meets) {
        play("wait 20");
        EXPECT_EQ(Field::SELF->conv, nullptr);
        EXPECT_TRUE(strip().active) << "it faces nothing, so the strip stays";
        play("key ENTER\nwait 12");
    }
    ASSERT_TRUE(readOn());
    EXPECT_EQ(roomId(), faced.endsIn);

    // The touches still do their things: two fingers bring the strip, a tap sends it away, and the party walks on.
    game().twoFingerTap({200, 150});
    game().wait(12);
    EXPECT_TRUE(strip().active);
    play("tap 200 150\nwait 12");
    EXPECT_FALSE(strip().active);
    const Tile before = leaderTile();
    walk("E");
    EXPECT_EQ(leaderTile(), (before + Tile{1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Faced, QuickMenuKeys, testing::ValuesIn(FACED),
                         [](const auto& info) { return std::string(info.param.name); });

using QuickMenuOnTheMap = FieldTest;

TEST_F(QuickMenuOnTheMap, NeverOpensAndTheNodeTakesTheActionKeyAndTheTwoFingerTap) {
    home.put(R"(<WorldMapTrans id="VILLAGE" X="10" Y="11" dir="1"/>)");
    world.room("map", {0, 0}, "World Map").put(R"(<MapNode id="VILLAGE" X="5" Y="5"/>)");
    start();
    for (const char* use : {"key X", "tap-two 200 150"}) {
        walk("S");
        ASSERT_EQ(roomId(), "map");
        play("key ENTER\nwait 12");
        EXPECT_FALSE(Field::SELF->smenu->active);
        play(use);
        settle();
        EXPECT_EQ(roomId(), "home") << use;
        EXPECT_EQ(leaderTile(), START) << use;
    }
}

} // namespace
} // namespace nl
