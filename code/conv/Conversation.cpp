#include "code/conv/Conversation.h"

#include "code/field/Field.h"
#include "platform/xml/Xml.h"

namespace nl {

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

// PENDING(lead): the runner. Until then a conversation shows nothing, and its second step ends it.
std::shared_ptr<Container> Conversation::next() {
    if (display) {
        end();
    } else {
        display = std::make_shared<Container>();
    }
    return display;
}

void Conversation::update() {}

void Conversation::tap(const Touch&) {
    next();
}

void Conversation::keyDown(const KeyEvent&) {
    next();
}

std::shared_ptr<ConvNode> Conversation::nextNode() const {
    return nullptr;
}

void Conversation::resetSpeakers() {}

void Conversation::end() {
    alive = false;
    if (display) {
        display->removeFromParent();
    }
    if (Field::SELF) {
        Field::SELF->conversationEnded(*this);
    }
}

} // namespace nl
