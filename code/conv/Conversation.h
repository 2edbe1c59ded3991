#pragma once

#include "code/conv/ConvTree.h"
#include "code/conv/Speech.h"

namespace nl {

class FieldObject;
class Glossary;
struct KeyEvent;
struct Touch;

/// A conversation being held: it walks its tree one shown line at a time, running commands on the way and waiting
/// while the world acts. The episode keeps templates; each run takes a `clone`.
class Conversation : public ConvTree, public std::enable_shared_from_this<Conversation> {
public:
    /// Characters typed a frame.
    static constexpr int SPEED = 2;
    static constexpr int WIDTH = Balloon::WIDTH;
    static constexpr int HEIGHT = Balloon::HEIGHT;
    /// A walk is going round in a ring once it has been linked to one node, or handed over, more often than this.
    static constexpr int MAX_JUMPS = 100;

    explicit Conversation(std::string id = "", std::string name = UNNAMED);

    /// Reads a `conv` element.
    static std::shared_ptr<Conversation> fromXML(const XmlElement& xml);

    /// A line for each page; a page that begins with "DO:" is a command.
    static std::shared_ptr<Conversation> examineMessage(std::span<const std::string> pages);

    /// The same tree, with the same ids, not yet begun.
    std::shared_ptr<Conversation> clone() const;

    /// Before its first step: this one carries on from `former`, so a ring through both is noticed.
    void follow(const Conversation& former) { handOvers_ = former.handOvers_ + 1; }

    /// Completes the line being typed, or else walks on to the next one. Answers the display.
    std::shared_ptr<Container> next();
    /// Walks to the very end at once, showing nothing and waiting for nothing.
    void runUnshown();
    void end();

    void update();
    void tap(const Touch& touch);
    void keyDown(const KeyEvent& event);

    /// The node after the current one in its list, or null.
    std::shared_ptr<ConvNode> nextNode() const;
    bool isTyping() const { return !toShow.empty(); }

    /// Drops the large portraits.
    void resetSpeakers() { speech_.portraits.reset(); }
    /// Lays a picture of the screen as it is now under the lines, where it fades away.
    void snapshot();

    /// Made by the first step; it lies at the screen's origin.
    std::shared_ptr<Container> display;
    /// The node last reached.
    std::shared_ptr<ConvNode> current;
    /// The thing spoken to.
    std::shared_ptr<FieldObject> talking;
    /// Paused until something resumes it: the end of `wait`, or else the next update.
    bool waiting = false;
    /// Frames.
    int wait = 0;
    /// Fast-forward.
    bool skipping = false;
    bool alive = true;
    /// A key or a finger has been held since before it began.
    bool zDown;
    /// No voice blips.
    bool silent = false;
    /// The rest of the current line, still to be typed, and the part of it typed so far.
    std::string toShow;
    std::string shown;

private:
    bool startsDuringFade() const;
    void clearDisplay();
    void walk();
    bool reachNext();
    bool followLink();
    bool isRing(int jumps) const;
    /// Each answers whether the walk goes straight on.
    bool runCommands();
    bool say();

    void type(std::size_t characters);
    void fadeSnapshot();

    /// The list being walked, and where `current` stands in it.
    const ConvNode* stackParent_ = nullptr;
    std::size_t pos_ = 0;
    int handOvers_ = 0;
    /// How often links have led to each node.
    std::map<const ConvNode*, int> arrivals_;
    /// `current` is a line that was reached during a fade, and is still to be drawn.
    bool lineHeld_ = false;
    bool unshown_ = false;
    /// A walk is under way: a command in it may call back into the conversation.
    bool walking_ = false;

    Speech speech_;
    std::shared_ptr<Balloon> balloon_;
    std::shared_ptr<Glossary> wordDefiner_;
    std::shared_ptr<Node> snap_;
};

} // namespace nl
