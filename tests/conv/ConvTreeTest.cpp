/*
 * Reads a conversation tree from XML, clones and edits it, and compares the result as text or by
 * node ids. Three tests share one small tree in which b holds a link with the same id as its
 * sibling a, so a mix-up of link and target shows at once.
 */
#include "code/conv/Conversation.h"
#include "platform/xml/Xml.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

constexpr std::string_view WELL = R"(<conv name="well" id="7">
  <node id="7">
    <nodes>
      <node id="a" words="WAIT 2&#xA;SFX door" mode="2"/>
      <node id="b" words="Hello." speaker="enki_0_1_0_R" expression="3">
        <nodes>
          <link id="a"/>
        </nodes>
      </node>
      <node id="c"/>
    </nodes>
  </node>
</conv>)";

std::string order(const ConvNode& parent) {
    std::string ids;
    for (const auto& child : parent.nodes) {
        ids += child->id;
    }
    return ids;
}

TEST(ConvTree, ACloneWritesTheSameFileAndSharesNothing) {
    const auto stored = Conversation::fromXML(parseXml(WELL));
    const auto copy = stored->clone();
    EXPECT_EQ(writeXml(copy->toXML()), WELL);
    EXPECT_EQ(copy->findNode("b")->nodes.front()->convRef, copy.get());

    // The copy is changed and the stored tree written out again: had the clone shared nodes with
    // it, b would be missing there too.
    copy->rootNode->removeNode(*copy->findNode("b"));
    EXPECT_EQ(copy->findNode("b"), nullptr);
    EXPECT_EQ(writeXml(stored->toXML()), WELL);
}

TEST(ConvTree, ALinkNeverTakesOrRemovesItsTargetsEntry) {
    const auto conv = Conversation::fromXML(parseXml(WELL));
    const auto holder = conv->findNode("b");
    holder->expanded = true;
    // With b open, a search for "a" could meet the link first. The mode tells them apart, since
    // the node has mode 2 and the link gives none.
    EXPECT_EQ(conv->findNode("a")->mode, ConvNode::MODE_ACTION);

    // The link is b's last child, so b has nothing left to expand and its flag falls back to
    // false.
    holder->removeNode(*holder->nodes.front());
    EXPECT_EQ(conv->findNode("a")->myRoot, conv->rootNode.get());
    EXPECT_FALSE(holder->expanded);
}

TEST(ConvTree, NodesAreInsertedAndNudgedWithinTheirList) {
    const auto conv = Conversation::fromXML(parseXml(WELL));
    ConvNode& root = *conv->rootNode;
    // From abc, x goes in at index 1. Nudging a up or c down would leave the list, so both stay
    // put.
    root.addNode(std::make_shared<ConvNode>("x"), 1);
    root.nudge(*conv->findNode("a"), -1);
    root.nudge(*conv->findNode("c"), 1);
    EXPECT_EQ(order(root), "axbc");
    root.nudge(*conv->findNode("x"), 1);
    EXPECT_EQ(order(root), "abxc");
}

TEST(ConvTree, ExaminePagesBecomeLinesOrCommands) {
    const auto conv = Conversation::examineMessage(std::vector<std::string>{"DO:SFX ding", "A bell."});
    const auto& nodes = conv->rootNode->nodes;
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_EQ(nodes[0]->toString(), "NODE ~ MODE:2 NODES:0 WORDS:[SFX ding]");
    EXPECT_EQ(nodes[1]->toString(), "NODE ~ MODE:0 NODES:0 WORDS:[A bell.]");
}

} // namespace
} // namespace nl
