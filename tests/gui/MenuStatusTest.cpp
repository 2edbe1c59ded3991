/*
 * Checks the menu's overview and the page of each party member: navigation, equipping, skills,
 * puppets and thoughts. A tap on a member opens the page, a tap on a slot leads to its list, and
 * there the first tap highlights an entry while the second takes it. The tests follow these steps
 * by label, then compare the equipment, the inventory and the visible nodes. Loops that go back
 * until PARTY shows bring a test to the overview again from whatever depth it reached.
 */
#include "code/data/Item.h"
#include "code/gui/menu/MenuPage.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Strings.h"
#include "tests/gui/MenuTest.h"

namespace nl {
namespace {

using testing::Contains;
using testing::HasSubstr;
using MenuStatus = MenuTest;

TEST_F(MenuStatus, BackGoesOutOneLevelAtATimeAndEnterLeavesFromAnywhere) {
    start();
    openMenu();
    // Three levels deep: the list of a slot, the member's page and the overview. Each BACK below
    // closes one, and the last returns to the field.
    tapOn({"Corvin", "Mind"});
    ASSERT_TRUE(shows("Remove"));
    play("key BACK");
    EXPECT_TRUE(shows("Attire"));
    play("key BACK");
    EXPECT_TRUE(shows("PARTY"));
    play("key BACK");
    EXPECT_EQ(Driver::screenName(), "Field");

    play("wait 20");
    openMenu();
    play("tap-text Inventory\nkey BACK");
    EXPECT_TRUE(shows("earthly poverty"));
    play("key ENTER");
    EXPECT_EQ(Driver::screenName(), "Field");
}

TEST_F(MenuStatus, RestoresThePartyOnlyOutsideABattle) {
    start();
    corvin().hp = 5;
    openMenu();
    // Opening the menu in the field already heals; nothing needs to be tapped.
    EXPECT_EQ(corvin().hp, corvin().maxhp);
    tapBack();

    openMenuInBattle();
    // Set after the menu has opened, so that neither looking at the page nor leaving it may heal
    // during a battle.
    corvin().hp = 5;
    tapOn({"Corvin"});
    play("key ENTER");
    EXPECT_EQ(corvin().hp, 5);
    EXPECT_TRUE(BattlePlayer::isPlayersTurn());
}

TEST_F(MenuStatus, EquipsSwapsAndRemovesWhatFitsTheSlot) {
    start();
    // Two totems that fit, a totem belonging to someone else and an item that is no totem.
    give({"*GRUUL", "FLOWL", "PUP01", "SAPPHIRE"});
    // Copied before anything is equipped, to show below that the totem changes the runes.
    const Runes bare = corvin().runes;
    openMenu();
    tapOn({"Corvin", "Heart", "Gruul"});
    EXPECT_FALSE(shows("PUP")) << "someone else's";
    EXPECT_FALSE(shows("Sapphire")) << "no totem";
    EXPECT_EQ(corvin().equip[Slot::HEART], "") << "the first tap only highlights";
    EXPECT_EQ(figures().back()->type, "gruul");

    tapOn({"Gruul"});
    EXPECT_EQ(corvin().equip[Slot::HEART], "*GRUUL");
    EXPECT_EQ(inventory().has("*GRUUL"), 0);
    EXPECT_NE(corvin().runes, bare);

    // An empty slot opened at one tap; now that it is filled, the first tap highlights what it
    // holds and the second opens the list.
    tapOn({"Heart", "Heart", "Flowl", "Flowl"});
    EXPECT_EQ(corvin().equip[Slot::HEART], "FLOWL");
    // The totem that was replaced goes back to the inventory, as does the one removed below.
    EXPECT_EQ(inventory().has("*GRUUL"), 1);

    tapOn({"Heart", "Heart", "Remove"});
    EXPECT_TRUE(shows("can be used to react to sentimancy"));
    // Highlighting Remove previews the empty slot: only Corvin's own figure remains, though the
    // totem is still equipped.
    EXPECT_EQ(figures().size(), 1);
    tapOn({"Remove"});
    EXPECT_EQ(corvin().equip[Slot::HEART], "");
    EXPECT_EQ(inventory().has("FLOWL"), 1);
}

TEST_F(MenuStatus, SkillNamesStandEightPixelsIntoTheirBoxesAndEndInsideThem) {
    options.width = 800;
    options.height = 480;
    start();
    // Holding every totem makes the list long enough to need its scroll bar.
    for (const Item& item : Item::LIST) {
        if (item.isTotem()) {
            give({item.id});
        }
    }
    corvin().equip[Slot::ATTIRE] = "HEROPANTS";
    openMenu();
    tapOn({"Corvin"});
    // Two skill boxes of 78 pixels share the row, from x 236 and 316; the list's boxes stand as far in.
    const auto expectInBox = [this](std::string_view name, double boxX) {
        const auto label = game().findLabel(name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->screenBounds().x, boxX + 8) << name;
        EXPECT_LE(label->screenBounds().right(), boxX + 78 - 3) << name;
    };
    expectInBox("Empty-Headed", 236);
    expectInBox("Impressionable", 316);
    EXPECT_FALSE(shows("{ì}Impressionable")) << "no room for the glyph too";

    tapOn({"Heart"});
    expectInBox("{ë}Dull 40%", 316);
    std::vector<Rgb> thumbs;
    Menu::SELF->forEachVisible([&thumbs](Node& node) {
        // The scroll bar is known only by its width of 4 pixels, so another quad that wide would
        // upset this check. Its two parts are expected in drawing order, the black one first.
        if (const auto* quad = dynamic_cast<Quad*>(&node); quad && quad->screenBounds().width == 4) {
            thumbs.push_back(quad->colour);
        }
    });
    EXPECT_THAT(thumbs, testing::ElementsAre(MenuPalette::BLACK, 0xD5B598U));
}

TEST_F(MenuStatus, PuppetsThatFitTheScreenStandWhereTheyBelongAndWhole) {
    start();
    openMenu();
    const auto expectStanding = [](const Model& puppet, Point feet) {
        EXPECT_EQ(Point(puppet.x, puppet.y), feet) << puppet.type;
        // Climbs to the root, because a clip on any ancestor would cut the puppet as well.
        for (const Node* above = puppet.parent(); above; above = above->parent()) {
            EXPECT_FALSE(above->clipRect) << puppet.type << " is cut off";
        }
    };
    // 1920x1080: cards from x 148, 95 apart, with their tops at y 132 of the page; the later ones stand behind.
    ASSERT_EQ(figures().size(), 2);
    // Figures come in drawing order, and later cards are drawn first, so index 1 is the first
    // card, with its feet at 193, 122. Index 0 is the second card, 95 further right at 288.
    expectStanding(*figures()[1], {148 + 45, 132 - 10});
    expectStanding(*figures()[0], {148 + 95 + 45, 132 - 10});
    tapOn({"Corvin"});
    expectStanding(*figures().front(), {48, Screen::H - 152 - 5});
}

TEST_F(MenuStatus, ThePageTitleReadsWholeOverThePuppetsWhoseHeadsReachIt) {
    options.width = 800;
    options.height = 480;
    world.party = "corvin:3 emeela:1 meraeadyth:1 deugan:2";
    start();
    openMenu();
    // The title must come after every puppet, drawing bottom first, and stand ringed by four pale copies of itself
    // wherever a head reaches it.
    const auto expectReadable = [](std::string_view title, bool ringed) {
        int copies = 0;
        bool puppetOver = false;
        Menu::SELF->forEachVisible([&](Node& node) {
            if (const auto* label = dynamic_cast<Label*>(&node); label && label->text() == title) {
                ++copies;
                // Each copy of the title resets this, so at the end it is true only if a puppet
                // was drawn after the last copy.
                puppetOver = false;
            } else if (dynamic_cast<Model*>(&node)) {
                puppetOver = true;
            }
        });
        EXPECT_FALSE(puppetOver) << title;
        // Five labels are the title and its four pale copies; one is the bare title.
        EXPECT_EQ(copies, ringed ? 5 : 1) << title;
    };
    expectReadable("PARTY", true); // Corvin's goggles, on the leftmost card
    for (const std::string_view member : {"Corvin", "Emeela", "Meraeadyth", "Deugan"}) {
        SCOPED_TRACE(member);
        tapOn({member});
        expectReadable(toUpper(member), true);
        tapOn({"Mind"});
        expectReadable(toUpper(member), true);
        // The list and the member's page both lie above the overview, so more than one step back
        // is needed.
        while (!shows("PARTY")) {
            tapBack();
        }
    }
    tapOn({"Integration"});
    for (const std::string_view member : {"Corvin", "Meraeadyth"}) {
        SCOPED_TRACE(member);
        tapOn({member});
        expectReadable("INTEGRATION", true);
    }
    tapBack();
    tapOn({"Inventory"});
    // No puppet stands on this page, so the title needs no ring.
    expectReadable("INVENTORY", false);
}

TEST_F(MenuStatus, AFingerOnAListThatTheBackKeyClosesTapsNothing) {
    start();
    give({"FLOWL"});
    openMenu();
    tapOn({"Corvin", "Heart"});
    const auto flowl = game().findLabel("Flowl");
    ASSERT_TRUE(flowl);
    // Worked out while the list is open, since the label is gone once BACK has closed it.
    const Point entry = flowl->screenBounds().centre();
    game().down(0, entry);
    play("key BACK");
    // The finger lifts where the entry used to be; the touch began on a list that no longer exists
    // and must not equip anything.
    game().up(0, entry);
    EXPECT_EQ(corvin().equip[Slot::HEART], "");
    EXPECT_FALSE(shows("Flowl"));
}

TEST_F(MenuStatus, SwappingLikeForLikeLosesNothingFromAFullStack) {
    start();
    corvin().equip[Slot::MIND] = "FLOWL";
    // Fills the stack while one more is worn. Taking one out leaves LIMIT - 1, and the worn one
    // coming back makes LIMIT again. Returned first, it would meet a full stack.
    inventory().acquire("FLOWL", Inventory::LIMIT);
    openMenu();
    tapOn({"Corvin", "Mind", "Mind", "Flowl", "Flowl"});
    EXPECT_TRUE(heard("confirm"));
    EXPECT_EQ(inventory().has("FLOWL"), Inventory::LIMIT);
}

TEST_F(MenuStatus, ALockedSlotNeverOpensItsList) {
    const struct {
        // Without a flag Deugan's attire is locked and his mind is free. A flag replaces that
        // default: in "10" the 1 locks the mind and the 0 frees the heart, while the attire, for
        // which it has no character, is free. An X does not lock either.
        FlagValue locks;
        std::string_view slot;
        bool locked;
    } cases[]{{{}, "Attire", true},   {{}, "Mind", false},     {"10", "Mind", true},
              {"10", "Heart", false}, {"10", "Attire", false}, {"00X", "Attire", false}};
    start();
    openMenu();
    for (const auto& [locks, slot, locked] : cases) {
        SCOPED_TRACE(locks.text() + std::string(slot));
        // Overwrites the flag of the case before, so the cases do not add up.
        GameData::cleared.set("deugan_LOCKS", locks);
        // Tapped twice, so that a filled slot would open its list too if it were not locked.
        tapOn({"Deugan", slot, slot});
        EXPECT_EQ(shows("You can't change"), locked);
        EXPECT_EQ(shows("Remove"), !locked);
        while (!shows("PARTY")) {
            tapBack();
        }
    }
}

TEST_F(MenuStatus, TheThoughtFollowsTheHighlightInTheFieldAndInABattle) {
    // The first two nodes apply while the named item or skill is highlighted, and the last one
    // when nothing is. The goggles' words contain a line break, yet must be found as one sentence.
    world.conv("menu_corvin", R"(
        <node mode="1" words="ITEMOVER DOGGLES"><nodes><node words="My&#xA;goggles." speaker="corvin_3_1_1"/></nodes></node>
        <node mode="1" words="SKILLOVER HEAL"><nodes><node words="Be mended." speaker="rohoph_0_0_0"/></nodes></node>
        <node words="Nothing much."/>)");
    // Leaves the menu at its end, so that it can run once from the field and once from a battle.
    const auto lookAround = [this] {
        tapOn({"Corvin"});
        EXPECT_TRUE(shows("Nothing much."));
        const std::string resting = figures().front()->animation();
        tapOn({"Doggles"});
        EXPECT_TRUE(shows("My goggles."));
        // The thought names a speaker with a pose of its own, and the puppet must take it on.
        EXPECT_NE(figures().front()->animation(), resting);
        tapOn({Skill::find("HEAL")->fullname()});
        EXPECT_TRUE(shows("{Sentimancy}: " + Skill::find("HEAL")->desc));
        EXPECT_EQ(std::ranges::count(game().texts(), "Be mended."), 2) << "a god's words lie over their glow";
        play("key ENTER");
    };
    start();
    openMenu();
    lookAround();
    openMenuInBattle();
    lookAround();
}

TEST_F(MenuStatus, AThoughtOfThreeLinesStaysAtItsPlaceInATallerBubble) {
    options.width = 800;
    options.height = 480;
    // Long enough to wrap into three lines in the bubble at 800x480.
    const std::string threeLines = "Hold on, dog! I'm coming east, along the scarf, past the mill and the long bridge, "
                                   "and then I will find out what the bell was ringing for!";
    world.conv("menu_corvin", "<node words=\"" + threeLines + "\"/>");
    world.conv("menu_deugan", R"(<node words="One short line."/>)");
    start();
    openMenu();
    const auto bubbleAround = [](const Rect& words) {
        Rect bubble;
        Menu::SELF->forEachVisible([&](Node& node) {
            // The bubble is told from other boxes by its left edge at x 124. If none is found the
            // rectangle stays empty and the checks below fail.
            if (dynamic_cast<RoundedBox*>(&node) && node.screenBounds().x == 124) {
                bubble = node.screenBounds();
            }
        });
        EXPECT_EQ(bubble.y, MenuPage::TOP + 4);
        EXPECT_GE(bubble.height, 36);
        EXPECT_LE(words.bottom(), bubble.bottom() - 1) << "the words stay inside the border";
        return bubble;
    };
    tapOn({"Corvin"});
    const Rect words = game().findLabel(threeLines)->screenBounds();
    EXPECT_EQ(words.y, MenuPage::TOP + 12);
    EXPECT_EQ(words.height, 9 + 1 + 9 + 1 + 9) << "three lines, closed up";
    // The words start at TOP + 12 and take 29, so they end at TOP + 41. A bubble of the usual 36
    // would end at TOP + 40, so it has to grow by at least 2, but must stop before TOP + 44.
    EXPECT_LT(bubbleAround(words).bottom(), MenuPage::TOP + 44) << "clear of the slots";
    tapBack();
    tapOn({"Deugan"});
    EXPECT_EQ(bubbleAround(game().findLabel("One short line.")->screenBounds()).height, 36);
}

TEST_F(MenuStatus, OnlyALineThatAGodSpeaksGlows) {
    world.party = "rohoph:0 corvin:3";
    // No speaker is given, so the line does not glow even on the god's own page. Corvin's line
    // names the god and glows on a mortal's page: the speaker decides, not the page.
    world.conv("menu_rohoph", R"(<node words="Unspoken."/>)");
    world.conv("menu_corvin", R"(<node words="Spoken." speaker="rohoph_0_0_0"/>)");
    start();
    openMenu();
    tapOn({"Rohoph"});
    EXPECT_EQ(std::ranges::count(game().texts(), "Unspoken."), 1) << "no glow beneath";
    tapBack();
    tapOn({"Corvin"});
    EXPECT_EQ(std::ranges::count(game().texts(), "Spoken."), 2);
}

TEST_F(MenuStatus, AMissingOrFruitlessThoughtIsLoggedAndLeavesThePageWorking) {
    // Deugan's only branch waits for an item that is not highlighted, so his thought ends without
    // a line. Corvin has no thought at all. Each case has its own warning.
    world.conv("menu_deugan", R"(<node mode="1" words="ITEMOVER STICK"><nodes><node words="Never."/></nodes></node>)");
    start();
    openMenu();
    tapOn({"Corvin", "Doggles"});
    EXPECT_THAT(warnings, Contains(HasSubstr("menu_corvin is missing")));
    EXPECT_TRUE(shows(Item::find("DOGGLES")->desc));
    tapBack();
    tapOn({"Deugan"});
    EXPECT_THAT(warnings, Contains(HasSubstr("menu_deugan reaches no line")));
    // The condition of a branch is not speech and must not show up as the thought.
    EXPECT_FALSE(shows("ITEMOVER"));
    EXPECT_EQ(Driver::screenName(), "Menu");
}

} // namespace
} // namespace nl
