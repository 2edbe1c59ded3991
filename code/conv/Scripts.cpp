/*
 * Passes calls on to conversations, conditions and the field, holding no state of its own.
 */
#include "code/data/world/Scripts.h"

#include "code/conv/Condition.h"
#include "code/conv/Conversation.h"
#include "code/field/Field.h"
#include "platform/xml/Xml.h"

namespace nl {

std::shared_ptr<Conversation> readConversation(const XmlElement& xml) {
    return Conversation::fromXML(xml);
}

XmlElement writeConversation(const Conversation& conversation) {
    return conversation.toXML();
}

const std::string& conversationId(const Conversation& conversation) {
    // The reference is valid only as long as the conversation lives.
    return conversation.id;
}

const std::string& conversationName(const Conversation& conversation) {
    return conversation.name;
}

bool conditionHolds(std::string_view text) {
    return Condition::holds(text);
}

std::shared_ptr<FieldObject> thingSpokenTo() {
    // Null without a field, without a conversation held there, or when that one has no thing
    // spoken to.
    return Field::SELF && Field::SELF->conv ? Field::SELF->conv->talking : nullptr;
}

} // namespace nl
