#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nl {

class ConvTree;
struct XmlElement;

/// One node of a conversation's tree: a line, a condition, a block of commands, a question or a link.
class ConvNode {
public:
    /// The numbers are those of the episode files.
    enum class Mode { Words, Check, Action, Question, Link };

    static constexpr Mode MODE_WORDS = Mode::Words;
    static constexpr Mode MODE_CHECK = Mode::Check;
    static constexpr Mode MODE_ACTION = Mode::Action;
    static constexpr Mode MODE_QUESTION = Mode::Question;
    static constexpr Mode MODE_LINK = Mode::Link;

    /// How many modes the editor cycles through; links come only from files.
    static constexpr int MODES = 4;

    /// An empty id takes a fresh one.
    explicit ConvNode(std::string id = "", Mode mode = MODE_WORDS, std::string words = "", std::string speaker = "",
                      int expression = 0);
    ConvNode(const ConvNode&) = delete;
    ConvNode& operator=(const ConvNode&) = delete;
    ~ConvNode();

    /// Reads a `node` or `link` element, with its descendants, as part of `conversation`.
    static std::shared_ptr<ConvNode> fromXML(const XmlElement& xml, ConvTree& conversation);
    XmlElement toXML() const;

    /// Inserts the child at an index, or at the end for -1.
    void addNode(std::shared_ptr<ConvNode> child, int at = -1);
    void removeNode(const ConvNode& child);

    /// Swaps the child with the one before it (-1) or after it (+1), where there is one.
    void nudge(const ConvNode& child, int dir);

    /// The child's position in `nodes`, or -1.
    int indexOf(const ConvNode& child) const;

    /// Whether the node's condition holds now. With a speaker it asks about the party, whatever the words.
    bool check() const;

    /// Runs the words as script commands, one a line. The node must belong to a `Conversation`.
    void action() const;

    std::string toString() const;

    /// A link carries the id of its target.
    std::string id;
    Mode mode;
    std::string words;
    /// Character id, variation, pose, face and side, joined by "_"; empty for none.
    std::string speaker;
    int expression;
    std::vector<std::shared_ptr<ConvNode>> nodes;
    /// The parent; null for the root.
    ConvNode* myRoot = nullptr;
    ConvTree* convRef = nullptr;
    /// Whether the editor shows the children.
    bool expanded = false;
};

} // namespace nl
