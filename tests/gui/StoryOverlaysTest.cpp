/*
 * Plays the overlays that the story lays over the field: tips, the book of terms, the chat picker,
 * found items and the poem puzzle. Each test puts its things and conversations into the world
 * first, starts the game, and then works by keys and taps. Much of what it checks is which layer
 * takes a tap, since a tap that closes one overlay must not also act on what lies beneath.
 * Progress is read from the flags in GameData, which also decide what an overlay offers next time.
 */
#include "code/conv/Conversation.h"
#include "code/data/Arena.h"
#include "code/data/GameData.h"
#include "code/data/texts/Poem.h"
#include "code/field/Field.h"
#include "code/gui/story/ChatPopup.h"
#include "code/gui/story/Tip.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Strings.h"
#include "tests/support/WorldTest.h"

namespace nl {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A tap here hits no term, tile or poem slot, so it serves to close an overlay or to move a
// conversation on.
constexpr Point NOWHERE{4, 200};
constexpr Point BOOK{26, 16};

class StoryOverlays : public WorldTest {
protected:
    /// Puts a thing in front of the leader, where X acts on it.
    void face(const std::string& kind, const std::string& attributes) {
        home.put("<" + kind + " X='10' Y='11' " + attributes + "/>");
    }

    // Starts the game itself, so whatever else the map needs has to be put into home before this
    // call.
    void talkTo(const std::string& nodes) {
        world.conv("talk", nodes);
        face("NPC", "id='ann' type='enki' conv='talk'");
        start();
        play("key X\nwait 200");
    }

    // The 40 frames let fades finish; a tap that follows sooner may be ignored, as the tips test
    // shows.
    void tapAndWait(Point at) {
        game().tap(at);
        game().wait(40);
    }

    // Compares whole labels, where shows() is content with a part: a search for Tip or petal could
    // otherwise match inside a longer text.
    bool showsExactly(const std::string& text) { return std::ranges::count(game().texts(), text) > 0; }
};

TEST_F(StoryOverlays, TheActionKeyAddsNoPagesToASignpostsOpenTip) {
    face("Signpost", "id='sign' tip='MOVING CHAT'");
    start();
    // The sign's two tips make two pages; if the second X queued them again, the count would rise.
    play("key X\nwait 20\nkey X\nwait 20");
    EXPECT_TRUE(showsExactly("Page 1 / 2"));
}

TEST_F(StoryOverlays, TipsQueueAsPagesAndHoldTheGameStill) {
    // Three tips but two pages: the one marked quietly sets its flag without being shown.
    talkTo("<node mode='2' words='TIP RUNES2&#xA;TIP MOODS&#xA;TIP CHAT quietly'/><node words='Afterwards'/>");
    EXPECT_TRUE(showsExactly("Runes 2"));
    EXPECT_TRUE(showsExactly("Page 1 / 2"));
    EXPECT_FALSE(game().shows("Afterwards"));
    // The flags are set on queueing, as the second page has not been seen yet.
    EXPECT_TRUE(GameData::hasCleared("TIP_MOODS") && GameData::hasCleared("TIP_CHAT"));
    play("tap-two 4 200\nwait 40");
    EXPECT_TRUE(showsExactly("Page 1 / 2")) << "two fingers at once are no tap";

    // No frames are waited between this tap and the next, so the second one falls into the fade of
    // page 2.
    game().tap(NOWHERE);
    tapAndWait(NOWHERE);
    EXPECT_TRUE(showsExactly("Page 2 / 2")) << "a tap while the last page fades in does not close it";
    tapAndWait(NOWHERE);
    EXPECT_FALSE(Tip::tip);
    EXPECT_TRUE(game().shows("Afterwards")) << "the closing tap does not reach the conversation";

    // A single page has no counter, and a tip shown this way sets no flag.
    Tip::show("BATTLE:ANXARK");
    game().wait(20);
    EXPECT_TRUE(showsExactly("Tip") && game().shows("Relax"));
    EXPECT_FALSE(game().shows("Page ") || GameData::hasCleared("TIP_BATTLE:ANXARK"));
}

TEST_F(StoryOverlays, TheBookDefinesTermsAndThoseInTheirDefinitions) {
    talkTo("<node words='Such Petals!'/><node words='Quite.'/><node words='Indeed.'/>");
    tapAndWait(BOOK);
    game().tapText("petal");
    EXPECT_TRUE(game().shows("[PET-ul]"));
    EXPECT_TRUE(GameData::permavars.isSet("defined_Petals?"));
    EXPECT_FALSE(showsExactly("Veyrholm"));
    tapAndWait(NOWHERE);
    EXPECT_FALSE(game().shows("[PET-ul]"));
    // The term comes from the definition just read, not from the conversation, and joins the list
    // once that definition closes.
    EXPECT_TRUE(showsExactly("Veyrholm"));

    // A key moves on past an open definition, and nothing of it is left to take taps but the open track.
    game().tapText("petal");
    play("key X\nwait 20");
    EXPECT_THAT(game().texts(), testing::Not(Contains("petal")));
    // This tap goes to the open track, so the words stay where they are. The next one, at the
    // book's place, reaches the conversation.
    tapAndWait({20, 16});
    EXPECT_TRUE(game().shows("Quite."));
    tapAndWait(BOOK);
    EXPECT_TRUE(game().shows("Indeed."));
}

TEST_F(StoryOverlays, ManyTermsWrapOntoASecondRowInOrderOfTheirKeys) {
    talkTo("<node words='A ludicrous, copious, dashing&#xA;Sentimancy of Veyrholm: rapport,&#xA;"
           "affinity, Mhandisi penchant.'/>");
    tapAndWait(BOOK);
    const auto topLeft = [&](std::string_view word) {
        const auto labels = game().labels();
        const Rect area = (*std::ranges::find(labels, word, &Label::text))->screenBounds();
        return Point{area.x, area.y};
    };
    // Mhandisi stands near the end of the sentence but comes first in the book, so the order is
    // not that of the text. The second row lies 30 lower, at 43.
    EXPECT_EQ(topLeft("Mhandisi"), (Point{13, 13}));
    EXPECT_EQ(topLeft("rapport").y, 43);
}

TEST_F(StoryOverlays, ChatTilesOfferTheFirstBranchThatHolds) {
    world.party = "enki:0 emeela:0 corvin:0";
    world.conv("t_corvin_enki", "<node id='new' mode='1' words='CHAT 1'><nodes><node words='News'/></nodes></node>"
                                "<node id='old' words='Small talk'/>");
    start();
    // A tile's region is named after the pair, a colon and the id of the branch it would play;
    // nothing follows the colon when there is no chat. The region is in the picker's own
    // coordinates, hence toScreen(). A failed ASSERT leaves just this lambda, not the test.
    const auto tapTile = [&](std::string_view name) {
        Field::SELF->openChat();
        const auto picker = Field::SELF->popup->shared<ChatPopup>();
        const auto tile = picker->tapmap.region(name);
        ASSERT_TRUE(tile) << name;
        tapAndWait(picker->toScreen(tile->centre()));
        EXPECT_FALSE(Field::SELF->popup);
    };

    tapTile("enki_emeela:");
    EXPECT_FALSE(Field::SELF->conv) << "the episode has no such chat";
    tapTile("corvin_enki:old");
    EXPECT_TRUE(game().shows("Small talk") && GameData::hasCleared("chatold"));
    tapAndWait(NOWHERE);

    // Meets the condition of the first branch, so the tile now offers new instead of old. Opening
    // the picker and leaving it must not mark that branch as heard.
    GameData::cleared.set("CHAT", 1);
    Field::SELF->openChat();
    tapAndWait(NOWHERE);
    EXPECT_FALSE(Field::SELF->popup || Field::SELF->conv || GameData::hasCleared("chatnew"));
    tapTile("corvin_enki:new");
    EXPECT_TRUE(game().shows("News"));
}

TEST_F(StoryOverlays, PoemsAreExplainedOnceAndNeverOverAConversationThatGaveAnItem) {
    world.conv("about_poems", "<node words='About poems'/>");
    // One item on either side of the leader, so that a turn and X pick up each without a step.
    home.put("<Loot id='a' X='11' Y='10' item='FLOWL' amount='1'/><Loot id='b' X='9' Y='10' item='GRUUL' amount='6'/>");
    talkTo("<node mode='2' words='GIVEITEM SYLVAM enki'/><node words='Keep it.'/>");
    EXPECT_TRUE(game().shows("Sylvia's Talisman"));
    tapAndWait(NOWHERE);
    // The gift came from a conversation, so its next words follow and the explanation of poems has
    // to wait.
    EXPECT_TRUE(game().shows("Keep it."));
    tapAndWait(NOWHERE);

    play("key RIGHT\nkey X");
    EXPECT_TRUE(game().shows(toUpper(Poem::line("FLOWL_1"))));
    tapAndWait(NOWHERE);
    // The first item picked up from the ground brings the explanation; the second one below must
    // not repeat it.
    EXPECT_TRUE(game().shows("About poems"));
    tapAndWait(NOWHERE);

    play("key LEFT\nkey X");
    EXPECT_TRUE(game().shows("Gruul"));
    tapAndWait(NOWHERE);
    EXPECT_FALSE(Field::SELF->isCovered());
}

class PoemPuzzle : public StoryOverlays {
protected:
    // The fragments are set after start() but before X, as the puzzle offers what the flag holds
    // when it opens.
    void open(const FlagList& fragments) {
        face("PoemFlower", "id='GRUUL'");
        start();
        GameData::cleared.set("poems", fragments);
        play("key X");
    }

    void tapSlot(int slot) { game().tap({Screen::W / 2, 34.0 + 24 * slot}); }

    // A fragment already in the slot goes back to the list, so it can be placed again later.
    void place(int slot, std::string_view fragment) {
        tapSlot(slot);
        game().tapText(toUpper(Poem::line(fragment)));
    }
};

TEST_F(PoemPuzzle, OnlyItsOwnLinesInOrderOpenTheBudAndCallTheParagon) {
    open({"GRUUL_2", "FLOWL_0", "GRUUL_0", "GRUUL_1"});
    place(0, "FLOWL_0");
    place(1, "GRUUL_2");
    place(2, "GRUUL_1");
    place(0, "GRUUL_0");
    EXPECT_FALSE(GameData::hasCleared("POEMFLOWER_GRUUL"));
    place(1, "FLOWL_0");
    place(2, "GRUUL_2");
    place(1, "GRUUL_1");
    EXPECT_TRUE(GameData::hasCleared("POEMFLOWER_GRUUL") && heard("harpflow"));
    // Solving uses up the three lines of the poem, while the foreign one returns to the
    // collection.
    EXPECT_THAT(GameData::cleared.get("poems").list(), ElementsAre(FlagValue("FLOWL_0")));
    EXPECT_FALSE(GameData::hasCleared("PARAGON_GRUUL"));

    // The paragon is not called until the open bud is tapped away.
    game().tap(NOWHERE);
    EXPECT_TRUE(GameData::hasCleared("PARAGON_GRUUL") && GameData::permavars.isSet("poem_GRUUL"));
    ASSERT_EQ(Arena::foes.size(), 1U);
    EXPECT_EQ(Arena::foes.front()->totemRef, "*GRUUL");
    EXPECT_EQ(Arena::foes.front()->maxhp, 240);
}

TEST_F(PoemPuzzle, ASolvedBudShowsItsPoemAndHasOneParagonAnEpisode) {
    open({});
    // With no fragments there is nothing to choose from, so the slot answers with an error.
    tapSlot(0);
    EXPECT_TRUE(heard("error"));
    game().tap(NOWHERE);

    // Marks the bud as solved and its paragon as already called, so closing the poem must lead
    // back to the field and not to a fight.
    GameData::clear("POEMFLOWER_GRUUL");
    GameData::clear("PARAGON_GRUUL");
    play("key X");
    EXPECT_TRUE(game().shows(toUpper(Poem::line("GRUUL_2"))));
    game().tap(NOWHERE);
    EXPECT_TRUE(heard("close") && Field::SELF->partyIsFree());
    EXPECT_EQ(Driver::screenName(), "Field");
}

TEST_F(PoemPuzzle, ALongListScrollsWithoutChoosingAndLeavingKeepsTheFragments) {
    FlagList all;
    // One line of each species, to make the list long enough to scroll.
    for (const auto& [species, lines] : Poem::POEMS) {
        all.emplace_back(Poem::fragment(species, 0));
    }
    open(all);
    tapSlot(0);
    // The drag starts and ends on the list, so its release must not count as choosing a line.
    game().drag({Screen::W / 2, 260}, {Screen::W / 2, 110}, 10);
    game().wait(100);
    EXPECT_FALSE(heard("confirm"));
    game().tapText(toUpper(Poem::line("RABBISH_0")));
    // Once a line is chosen the list closes, and the filled slot is the one text left.
    EXPECT_THAT(game().texts(), ElementsAre(toUpper(Poem::line("RABBISH_0"))));

    game().tap(NOWHERE);
    EXPECT_FALSE(Field::SELF->popup);
    // The chosen line was still in a slot on leaving, and must be back in its old place in the
    // collection.
    EXPECT_EQ(GameData::cleared.get("poems").list(), all);
}

} // namespace
} // namespace nl
