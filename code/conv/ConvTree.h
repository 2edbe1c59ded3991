#pragma once

#include "code/conv/ConvNode.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace nl {

/// A conversation at rest: a named tree of nodes, as the episode files store it. `Conversation` walks it.
class ConvTree {
public:
    static constexpr const char* UNNAMED = "_nameme";

    /// An empty id takes a fresh one.
    explicit ConvTree(std::string id = "", std::string name = UNNAMED);
    ConvTree(const ConvTree&) = delete;
    ConvTree& operator=(const ConvTree&) = delete;
    virtual ~ConvTree() = default;

    XmlElement toXML() const;

    /// The node with that id, as a link reaches it, or null.
    std::shared_ptr<ConvNode> findNode(std::string_view nodeId) const;

    std::string id;
    std::string name;
    /// Only its children count: they are the top-level list.
    std::shared_ptr<ConvNode> rootNode;
    /// Every node by its id. Links stay out, since they carry their target's id.
    std::map<std::string, std::weak_ptr<ConvNode>, std::less<>> indices;

protected:
    /// Replaces the whole tree with that of a `conv` element.
    void read(const XmlElement& xml);

    /// Appends a line without a speaker for each page; a page that begins with "DO:" becomes a command node.
    void appendPages(std::span<const std::string> pages);
};

} // namespace nl
