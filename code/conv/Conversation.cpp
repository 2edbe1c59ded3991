/*
 * Holds a conversation: next() completes the line being typed, or clears the display and walks on.
 * The walk reaches one node after another, runs commands, and halts at a line, a pause or the end.
 * update() types the line frame by frame and resumes a paused walk, while taps and keys call
 * next() as well. A line to be shown that falls within a fade is held back and drawn by a later
 * step. The object must be owned by a shared_ptr, since end() asks for one.
 */
#include "code/conv/Conversation.h"

#include "code/conv/BattleTalk.h"
#include "code/conv/Glossary.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/Screenshot.h"
#include "code/utils/Key.h"
#include "code/utils/Misc.h"
#include "platform/runtime/FrameEnd.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/xml/Xml.h"

#include <utility>

namespace nl {
namespace {

constexpr double SNAPSHOT_FADE = 0.025;

bool fading() {
    return Director::SELF->fader != nullptr;
}

bool inputHeld() {
    return Key::cancelDown() || Director::touching;
}

/// A heading or a remark: neither shown nor run, though its children are.
bool isRemark(const ConvNode& node) {
    return node.words.starts_with("//");
}

} // namespace

Conversation::Conversation(std::string id, std::string name)
    : ConvTree(std::move(id), std::move(name)), zDown(inputHeld()) {}

std::shared_ptr<Conversation> Conversation::fromXML(const XmlElement& xml) {
    auto conversation = std::make_shared<Conversation>();
    conversation->read(xml);
    return conversation;
}

std::shared_ptr<Conversation> Conversation::examineMessage(std::span<const std::string> pages) {
    auto conversation = std::make_shared<Conversation>();
    conversation->appendPages(pages);
    return conversation;
}

std::shared_ptr<Conversation> Conversation::clone() const {
    return fromXML(toXML());
}

std::shared_ptr<Container> Conversation::next() {
    if (!display) {
        display = std::make_shared<Container>();
        wordDefiner_ = makeGlossary();
    }
    // A command may land the party at once and so end the wait that it began in the same step: the walk under way
    // goes on from there by itself, and a second walk inside it would say a line that the first then clears away.
    if (!alive || walking_ || (zDown && isTyping())) {
        return display;
    }
    if (startsDuringFade()) {
        waiting = true;
    } else if (isTyping()) {
        // The size in bytes is never less than the number of characters, so this takes the whole
        // rest.
        type(toShow.size());
    } else if (clearDisplay(); waiting) {
        waiting = fading();
    } else {
        walk();
    }
    return display;
}

void Conversation::runUnshown() {
    unshown_ = true;
    next();
}

bool Conversation::startsDuringFade() const {
    const auto& first = rootNode->nodes;
    return fading() && !unshown_ && !current && !first.empty() && first.front()->mode == ConvNode::MODE_WORDS;
}

void Conversation::clearDisplay() {
    display->removeChildren();
    balloon_.reset();
    // removeChildren() took the snapshot out as well, so it goes back in until it has faded.
    if (snap_) {
        display->add(snap_);
    }
}

void Conversation::walk() {
    struct Walking {
        bool& flag;
        explicit Walking(bool& walking) : flag(walking) { flag = true; }
        ~Walking() { flag = false; }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
    } const walking(walking_);
    // The held line is already `current`; calling reachNext() first would skip it.
    if (std::exchange(lineHeld_, false) && !say()) {
        return;
    }
    while (reachNext()) {
        if (current->mode == ConvNode::MODE_CHECK || isRemark(*current)) {
            continue;
        }
        if (current->mode != ConvNode::MODE_ACTION && fading() && !unshown_) {
            lineHeld_ = waiting = true;
            return;
        }
        if (!(current->mode == ConvNode::MODE_ACTION ? runCommands() : say())) {
            return;
        }
    }
    end();
}

/// The walk only ever goes down and along: a list that it has entered is the rest of the conversation.
bool Conversation::reachNext() {
    if (isRing(handOvers_)) {
        return false;
    }
    const ConvNode* from = current ? current.get() : rootNode.get();
    // In the list [A, B], where A is a line with the child A1, the walk goes A, A1 and does not
    // come back for B. If A has no children, or is a check that fails, pos_ goes from 0 to 1 and B
    // follows.
    if (!current || (!from->nodes.empty() && (from->mode != ConvNode::MODE_CHECK || from->check()))) {
        stackParent_ = from;
        pos_ = 0;
    } else {
        ++pos_;
    }
    if (pos_ >= stackParent_->nodes.size()) {
        return false;
    }
    current = stackParent_->nodes[pos_];
    return current->mode != ConvNode::MODE_LINK || followLink();
}

bool Conversation::followLink() {
    const auto target = findNode(current->id);
    // The root stands in no list, so a link to it would leave nothing to walk along.
    if (!target || target->myRoot == nullptr) {
        Log::warn("The conversation {} links to {}, which is not there", name, current->id);
        return false;
    }
    current = target;
    stackParent_ = target->myRoot;
    pos_ = stackParent_->indexOf(*target);
    // The counts last for the whole conversation: the 100th arrival at a node still goes on, the
    // 101st ends the walk.
    return !isRing(++arrivals_[target.get()]);
}

bool Conversation::isRing(int jumps) const {
    if (jumps > MAX_JUMPS) {
        Log::warn("The conversation {} goes round without end", name);
    }
    return jumps > MAX_JUMPS;
}

bool Conversation::runCommands() {
    current->action();
    waiting = waiting || fading();
    // A command may have ended the conversation, and the walk then stops without calling end()
    // itself.
    return alive && (unshown_ || !waiting);
}

bool Conversation::say() {
    if (unshown_) {
        return true;
    }
    // The status page shows this line in its own way.
    if (name.starts_with("menu_")) {
        return false;
    }
    const Line line(*current);
    // Comes before the test for emptiness, since an empty line may still change a pose.
    speech_.prepare(line);
    if (line.isEmpty()) {
        return true;
    }
    balloon_ = speech_.draw(line, {.talking = talking, .silent = silent, .skipping = skipping}, *display);
    display->bringToFront();
    toShow = line.text;
    shown.clear();
    return false;
}

void Conversation::end() {
    if (!std::exchange(alive, false)) {
        return;
    }
    // Those told below may let go of the last reference while walk() is still on the stack and has
    // its flag to reset.
    keepUntilFrameEnd(shared_from_this());
    if (display) {
        display->removeFromParent();
    }
    BattleTalk::conversationEnded(*this);
    if (Field::SELF) {
        Field::SELF->conversationEnded(*this);
    }
}

void Conversation::update() {
    fadeSnapshot();
    // Once everything has been let go this stays false, so a later press can complete a line.
    zDown = zDown && inputHeld();
    if (waiting || wait > 0) {
        // A wait of 3 goes 2, 1, 0 and resumes on the third update; a pause with a wait of 0
        // counts as 1 and resumes on this one.
        wait = std::max(wait, 1) - 1;
        if (wait == 0) {
            waiting = false;
            next();
        }
        return;
    }
    if (isTyping()) {
        type(SPEED);
    }
    if (balloon_) {
        balloon_->update();
    }
    if (skipping && Field::frozen == 0) {
        next();
    }
    if (wordDefiner_) {
        wordDefiner_->update();
    }
}

void Conversation::tap(const Touch& touch) {
    // A paused walk has nothing on show, and is resumed by what it waits for.
    if (waiting || !balloon_ || wordDefiner_->tap(touch)) {
        return;
    }
    if (speech_.isOnSkipButton(touch)) {
        skipping = !skipping;
    } else {
        next();
    }
}

void Conversation::keyDown(const KeyEvent& event) {
    const bool freshConfirm = Key::isConfirm(event.keyCode) && !Key::isDown(event.keyCode);
    if (!waiting && (freshConfirm || Key::isCancel(event.keyCode))) {
        next();
    }
}

std::shared_ptr<ConvNode> Conversation::nextNode() const {
    const bool more = stackParent_ != nullptr && pos_ + 1 < stackParent_->nodes.size();
    return more ? stackParent_->nodes[pos_ + 1] : nullptr;
}

void Conversation::type(std::size_t characters) {
    // Counts code points, so a character of several bytes is not cut in two.
    const std::size_t bytes = codePointBytes(toShow, characters);
    shown += toShow.substr(0, bytes);
    toShow.erase(0, bytes);
    balloon_->show(shown);
    if (!isTyping()) {
        wordDefiner_->check(*display, shown);
    }
}

void Conversation::snapshot() {
    // Hidden so that the picture is taken without the lines. The display must exist, so a first
    // step has to come before any snapshot.
    display->visible = false;
    snap_ = std::make_shared<Screenshot>();
    display->visible = true;
    clearDisplay();
}

void Conversation::fadeSnapshot() {
    if (const auto picture = snap_) {
        // Put back at the bottom every frame, under whatever the latest step has drawn.
        display->insert(picture, 0);
        Misc::fadeTrans(
            *picture, -1, [this] { display->remove(*std::exchange(snap_, nullptr)); }, SNAPSHOT_FADE);
    }
}

} // namespace nl
