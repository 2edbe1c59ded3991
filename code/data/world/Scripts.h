#pragma once

#include <memory>
#include <string>
#include <string_view>

// What the world model needs of the conversations, which lie a layer above it. Defined in code/conv/Scripts.cpp.

namespace nl {

class Conversation;
class FieldObject;
struct XmlElement;

std::shared_ptr<Conversation> readConversation(const XmlElement& xml);
XmlElement writeConversation(const Conversation& conversation);
const std::string& conversationId(const Conversation& conversation);
const std::string& conversationName(const Conversation& conversation);

/// Whether every line of a condition text holds now.
bool conditionHolds(std::string_view text);

/// The thing that the field's running conversation is held with, or null.
std::shared_ptr<FieldObject> thingSpokenTo();

} // namespace nl
