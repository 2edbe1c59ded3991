/*
 * Tests the editor's forms for an episode: its party, its encounter tables and its conversation
 * trees. Each test works them by mouse and keys and then reads the episode through
 * Editor::episode. Rows of a conversation are found by their words, because folding, scrolling and
 * moving nodes change where they lie.
 */
#include "code/data/world/Episode.h"
#include "code/conv/Conversation.h"
#include "code/data/world/Room.h"
#include "code/text/Label.h"
#include "platform/xml/Xml.h"
#include "tests/editor/EditorTest.h"

namespace nl {
namespace {

using namespace testing;

/// A node's descendants by their words, as "a(b c) d"; a new node is "+".
std::string outline(const ConvNode& parent) {
    std::string text;
    for (const auto& node : parent.nodes) {
        text += (text.empty() ? "" : " ") + (node->words.empty() ? "+" : node->words);
        // A node with children adds them in brackets by recursion. A leaf adds nothing, so the
        // brackets alone tell depth.
        text += node->nodes.empty() ? "" : "(" + outline(*node) + ")";
    }
    return text;
}

class Episodes : public EditorTest {
protected:
    void openConversation() {
        // The elements 1 and 2 around the trigger are the ids of the area Meadow and of its room.
        // The trigger names conversation c, which a later test deletes.
        openRoom(R"(<convs><conv name="talk" id="c"><node id="r"><nodes>
            <node id="1" words="one"><nodes><node id="2" words="two"/></nodes></node><node id="3" words="three"/>
            </nodes></node></conv></convs><things><1><2><Trigger id="t" X="9" Y="9" conv="c"/></2></1></things>)");
        click("Convs");
        click("talk");
    }

    /// A point in the row with these words, so far from its left edge.
    Point inRow(std::string_view words, double along);
    static const ConvNode& root() { return *Editor::episode->convs.at(0)->rootNode; }
};

Point Episodes::inRow(std::string_view words, double along) {
    // The label's parent is the row, and converting from its own coordinates keeps the point right
    // after scrolling.
    return game().findLabel(words)->parent()->toScreen({along, 8});
}

TEST_F(Episodes, ThePartyIsPickedSlotBySlotWithoutLosingTheName) {
    openEditor();
    click("New");
    fill({300, 162}, "Socks");
    fill({300, 176}, "soon");
    click(Point{306, 188});
    click(Point{300, 162});
    click(Point{42, 40});
    click(Point{262, 188});
    click(Point{114, 40});
    // The new episode comes into being when the form is left, which the click on the background
    // does.
    EXPECT_EQ(Editor::episode, nullptr);
    click(BACKGROUND);
    ASSERT_NE(Editor::episode, nullptr);
    EXPECT_EQ(Editor::episode->name, "Socks");
    // "soon" is not a number and is stored as 0.
    EXPECT_EQ(Editor::episode->number, 0);
    EXPECT_THAT(Editor::episode->startingParty, ElementsAre("corvin:1", "deugan:0"));
    EXPECT_FALSE(game().shows("PFX Editor"));

    click("Episode");
    clickWith(KeyCode::SHIFT, Point{240, 188});
    EXPECT_THAT(Editor::episode->startingParty, ElementsAre("deugan:0"));
}

TEST_F(Episodes, EncounterTablesKeepCountsWholeAndAnswerWhereTheyAreScrolledTo) {
    openRoom(R"(<encounters><encounter id="a" list="1_0"/><encounter id="b" list="2_1 3_2_3"/></encounters>)");
    // Writes the second table out afresh at each call, so it shows the current state.
    const auto list = [] { return Editor::episode->encounters.at(1).toXML().attribute("list"); };
    click("Encounters");
    game().wheel(3);
    game().wheel(-10);
    // The underscore separates the parts of an entry in the saved text, so a count typed as 4_9
    // must not get through and becomes 0. The blank in " 12" is dropped.
    fill({63, 68}, "4_9");
    fill({63, 90}, " 12");
    click(Point{140, 68});
    click(Point{148, 94});
    // This icon lies over the entry of a count.
    click(Point{66, 94});
    EXPECT_TRUE(game().shows("Monster"));
    click(Point{66, 94});
    EXPECT_EQ(list(), "0_1_0 12_2_3");

    // Each Shift click takes a monster out of 0_1_0. The second leaves the row without one, and
    // the whole entry goes.
    clickWith(KeyCode::SHIFT, Point{80, 68});
    clickWith(KeyCode::SHIFT, Point{80, 68});
    EXPECT_EQ(list(), "12_2_3");
}

TEST_F(Episodes, KeysAddMoveAndRemoveNodes) {
    openConversation();
    EXPECT_FALSE(game().shows("two"));
    // A click near the left edge of a row unfolds its children, so "two" can be found only after
    // this.
    click(inRow("one", 4));
    click(inRow("two", 20));
    // Each step starts from the tree that the last one left, with "two" chosen until it is
    // deleted. New nodes go after it, or under it with Shift. Doubled keys show that a further
    // press changes nothing: after the first DOWN it is already last, and after the first LEFT it
    // is at the top level.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"key SPACE", "one(two +) three"},
        {"key DOWN\nkey DOWN", "one(+ two) three"},
        {"press SHIFT\nkey SPACE\nrelease SHIFT", "one(+ two(+)) three"},
        {"key LEFT\nkey LEFT", "one(+) two(+) three"},
        {"key UP", "two(+) one(+) three"},
        {"key DELETE\nkey DELETE", "one(+) three"},
        {"key SPACE\nkey U", "one(+) three +"},
    };
    for (const auto& [keys, tree] : steps) {
        play(keys);
        EXPECT_EQ(outline(root()), tree) << keys;
    }

    game().wheel(-4);
    EXPECT_FALSE(game().shows("one"));
    // Scrolls back further than it went down, and the rows must stop at their first position.
    game().wheel(9);
    EXPECT_EQ(inRow("one", 0), (Point{10, 48}));

    play("tap-text Convs\ntap-text Convs");
    clickWith(KeyCode::DELETE, "talk");
    EXPECT_THAT(Editor::episode->convs, IsEmpty());
    // Deleting a conversation also clears it from the trigger that named it, so no dead id
    // remains.
    EXPECT_EQ(Editor::room->find("t")->conv, "");
}

TEST_F(Episodes, WordsArePreviewedAsTheyAreTypedAndSpeakersArePicked) {
    openConversation();
    const ConvNode& node = *root().nodes[0];
    click("one");
    play("type ,\nkey ENTER\ntype and on\nwait 1");
    // The preview follows the typing, before the entry is left and the words are checked in the
    // node.
    EXPECT_TRUE(game().shows("one,\nand on"));
    click(BACKGROUND);
    EXPECT_EQ(node.words, "one,\nand on");

    const Point speakerCell = inRow("one", 42);
    click(speakerCell);
    // Deugan as a child, his last pose and face but one, and no side after all.
    play("tap 184 68\ntap 623 172\ntap 623 192\ntap-text RIGHT\ntap-text RIGHT\nkey ENTER");
    // The speaker is stored as parts joined by underscores with the side last. Choosing RIGHT
    // twice takes it back, so the text ends in a bare underscore.
    EXPECT_THAT(node.speaker, MatchesRegex("deugan_1_[1-9]_[1-9][0-9]?_"));
    const std::string chosen = node.speaker;
    click(speakerCell);
    // Escape drops the pick just made, while Done below accepts the change of side.
    play("tap 24 68\nkey ESCAPE");
    EXPECT_EQ(node.speaker, chosen);
    click(speakerCell);
    play("key LEFT\ntap-text Done");
    EXPECT_EQ(node.speaker, chosen + "L");
    clickWith(KeyCode::CONTROL, speakerCell);
    EXPECT_EQ(node.speaker, "");
}

} // namespace

} // namespace nl
