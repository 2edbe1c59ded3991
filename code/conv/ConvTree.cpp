/*
 * Builds a tree of nodes from an element or from plain pages, writes it back and finds nodes by
 * id. The index holds weak pointers, so it keeps no node alive. Both read() and appendPages() work
 * on a tree that already has a root, which the constructor makes.
 */
#include "code/conv/ConvTree.h"

#include "code/utils/Misc.h"
#include "platform/xml/Xml.h"

namespace nl {

ConvTree::ConvTree(std::string id, std::string name)
    : id(id.empty() ? Misc::newID() : std::move(id)), name(std::move(name)), rootNode(std::make_shared<ConvNode>()) {
    rootNode->convRef = this;
    indices[rootNode->id] = rootNode;
}

XmlElement ConvTree::toXML() const {
    XmlElement xml("conv");
    xml.set("name", name).set("id", id).add(rootNode->toXML());
    return xml;
}

std::shared_ptr<ConvNode> ConvTree::findNode(std::string_view nodeId) const {
    const auto found = indices.find(nodeId);
    return found == indices.end() ? nullptr : found->second.lock();
}

void ConvTree::read(const XmlElement& xml) {
    if (std::string written = xml.attribute("id"); !written.empty()) {
        id = std::move(written);
    }
    name = xml.attribute("name");
    if (!xml.children.empty()) {
        // Without children in the element, the old root stays, and its index with it.
        indices.clear();
        rootNode = ConvNode::fromXML(xml.children.front(), *this);
    }
    rootNode->expanded = true;
}

void ConvTree::appendPages(std::span<const std::string> pages) {
    constexpr std::string_view COMMAND = "DO:";
    for (const std::string& page : pages) {
        // The prefix is cut off: "DO:abc" gives a command node with the words "abc".
        rootNode->addNode(page.starts_with(COMMAND)
                              ? std::make_shared<ConvNode>("", ConvNode::MODE_ACTION, page.substr(COMMAND.size()))
                              : std::make_shared<ConvNode>("", ConvNode::MODE_WORDS, page));
    }
}

} // namespace nl
