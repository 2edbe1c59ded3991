#pragma once

#include "code/conv/ConvTree.h"
#include "platform/display/Container.h"

namespace nl {

class FieldObject;
struct KeyEvent;
struct Touch;

/// A conversation tree being walked, one shown line at a time. An episode keeps templates; each run takes a `clone`.
class Conversation : public ConvTree {
public:
    using ConvTree::ConvTree;

    /// Reads a `conv` element.
    static std::shared_ptr<Conversation> fromXML(const XmlElement& xml);

    /// A line for each page; a page that begins with "DO:" is a command.
    static std::shared_ptr<Conversation> examineMessage(std::span<const std::string> pages);

    /// The same tree, with the same ids, not yet begun.
    std::shared_ptr<Conversation> clone() const;

    /// Takes one step and answers the display.
    std::shared_ptr<Container> next();
    void update();
    void tap(const Touch& touch);
    void keyDown(const KeyEvent& event);
    void end();

    /// The node after the current one in its list, or null.
    std::shared_ptr<ConvNode> nextNode() const;

    /// Drops the large portraits.
    void resetSpeakers();

    std::shared_ptr<Container> display;
    /// The picture of the old room that a merging warp fades out.
    std::shared_ptr<Node> snap;
    /// The thing spoken to.
    std::shared_ptr<FieldObject> talking;
    std::shared_ptr<FieldObject> initialSpeaker;
    bool waiting = false;
    bool alive = true;
    /// A key or a finger has been held since before it began.
    bool zDown = false;
    /// No voice blips.
    bool silent = false;
};

} // namespace nl
