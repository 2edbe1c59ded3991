/*
 * Holds a conversation as a tree of nodes that can be read from XML, edited and written back.
 * Parents own their children through shared pointers, while myRoot points back without owning.
 * Adding and removing also keep the index of the ConvTree in convRef up to date. Links stay out of
 * that index, so a link cannot replace a node with the same id.
 */
#include "code/conv/ConvNode.h"

#include "code/conv/Condition.h"
#include "code/conv/ConvTree.h"
#include "code/conv/Speaker.h"
#include "code/utils/Misc.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/xml/Xml.h"

#include <algorithm>

namespace nl {
namespace {

constexpr std::size_t DESCRIBED_CHARACTERS = 40;

ConvNode::Mode readMode(const XmlElement& xml) {
    const int mode = xml.integer("mode");
    // MODE_LINK is the highest mode accepted. Anything outside the range is logged and read as
    // MODE_WORDS.
    if (mode < 0 || mode > static_cast<int>(ConvNode::MODE_LINK)) {
        Log::warn("Conversation node {} has the unknown mode {}", xml.attribute("id"), mode);
        return ConvNode::MODE_WORDS;
    }
    return static_cast<ConvNode::Mode>(mode);
}

} // namespace

ConvNode::ConvNode(std::string id, Mode mode, std::string words, std::string speaker, int expression)
    : id(id.empty() ? Misc::newID() : std::move(id)), mode(mode), words(std::move(words)), speaker(std::move(speaker)),
      expression(expression) {}

ConvNode::~ConvNode() {
    // Someone else may still hold a child, whose myRoot would otherwise point at a destroyed
    // parent.
    for (const auto& child : nodes) {
        child->myRoot = nullptr;
    }
}

std::shared_ptr<ConvNode> ConvNode::fromXML(const XmlElement& xml, ConvTree& conversation) {
    if (xml.name == "link") {
        return std::make_shared<ConvNode>(xml.attribute("id"), MODE_LINK);
    }
    auto node = std::make_shared<ConvNode>(xml.attribute("id"), readMode(xml), xml.attribute("words"),
                                           xml.attribute("speaker"), xml.integer("expression"));
    // Set before the children are read, because addNode hands it on to them.
    node->convRef = &conversation;
    for (const XmlElement& child : xml.childrenOf("nodes")) {
        node->addNode(fromXML(child, conversation));
    }
    if (node->mode != MODE_LINK) {
        // Needed for the topmost node, which no addNode call registers.
        conversation.indices[node->id] = node;
    }
    return node;
}

XmlElement ConvNode::toXML() const {
    XmlElement xml(mode == MODE_LINK ? "link" : "node");
    xml.set("id", id);
    if (mode == MODE_LINK) {
        return xml;
    }
    xml.setUnlessEmpty("words", words).setUnlessEmpty("speaker", speaker);
    // MODE_WORDS and expression 0 are left out, so reading back relies on integer() giving those
    // values for an absent attribute.
    if (mode != MODE_WORDS) {
        xml.set("mode", static_cast<int>(mode));
    }
    if (expression != 0) {
        xml.set("expression", expression);
    }
    if (!nodes.empty()) {
        XmlElement& list = xml.add(XmlElement("nodes"));
        for (const auto& child : nodes) {
            list.add(child->toXML());
        }
    }
    return xml;
}

// Sets the parent and tree of the child alone; its own descendants are not visited. A negative at,
// or one past the last child, appends.
void ConvNode::addNode(std::shared_ptr<ConvNode> child, int at) {
    child->myRoot = this;
    child->convRef = convRef;
    if (convRef && child->mode != MODE_LINK) {
        convRef->indices[child->id] = child;
    }
    nodes.insert(at >= 0 && at < std::ssize(nodes) ? nodes.begin() + at : nodes.end(), std::move(child));
}

void ConvNode::removeNode(const ConvNode& child) {
    if (const int index = indexOf(child); index >= 0) {
        if (convRef && child.mode != MODE_LINK) {
            // Done while nodes still holds the child. The erasure below may destroy it, after
            // which child must not be read.
            convRef->indices.erase(child.id);
        }
        nodes[index]->myRoot = nullptr;
        nodes.erase(nodes.begin() + index);
    }
    if (nodes.empty()) {
        expanded = false;
    }
}

// Swaps two places and does nothing at the ends: with 3 children, index 2 and dir 1 lead to 3,
// which is out of range.
void ConvNode::nudge(const ConvNode& child, int dir) {
    const int index = indexOf(child);
    if (index >= 0 && index + dir >= 0 && index + dir < std::ssize(nodes)) {
        std::swap(nodes[index], nodes[index + dir]);
    }
}

// Looks for the very object, not for an equal id, which a link and a node may share.
int ConvNode::indexOf(const ConvNode& child) const {
    const auto found = std::ranges::find_if(nodes, [&child](const auto& node) { return node.get() == &child; });
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

// Without a speaker, words is a condition text. With one, "!" asks whether that character leads
// the party, and anything else whether they are in it.
bool ConvNode::check() const {
    if (speaker.empty()) {
        return Condition::holds(words);
    }
    const std::string character = Speaker::parse(speaker).id;
    return words == "!" ? Condition::leadsParty(character) : Condition::isInParty(character);
}

std::string ConvNode::toString() const {
    // The cut is counted in characters and converted to bytes, so it does not split a multibyte
    // character.
    return fmt::format("NODE ~ MODE:{} NODES:{} WORDS:[{}]", static_cast<int>(mode), nodes.size(),
                       words.substr(0, codePointBytes(words, DESCRIBED_CHARACTERS)));
}

} // namespace nl
