#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nl {

/// An XML element as a plain value: its name, its attributes in written order, its children and its own text.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;

    XmlElement() = default;
    explicit XmlElement(std::string elementName) : name(std::move(elementName)) {}

    bool has(std::string_view key) const;

    /// The readers answer the fallback when the attribute is absent; the numeric ones also when it is no number.
    std::string attribute(std::string_view key, std::string_view fallback = "") const;
    int integer(std::string_view key, int fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;

    /// Replaces the attribute where it stands, or appends it.
    XmlElement& set(std::string_view key, std::string_view value);
    XmlElement& set(std::string_view key, int value);
    XmlElement& set(std::string_view key, double value);
    XmlElement& setUnlessEmpty(std::string_view key, std::string_view value);

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;

    /// The children of the first child of that name; none when there is no such child.
    std::span<const XmlElement> childrenOf(std::string_view childName) const;

    /// Appends a child. The reference holds until the next child is added.
    XmlElement& add(XmlElement element);

    bool operator==(const XmlElement&) const = default;
};

/// A document that cannot be read; the message gives the line and the reason.
class XmlError : public std::runtime_error {
public:
    XmlError(int line, const std::string& reason);
};

/// Deeper documents are refused, so that whoever walks a tree may simply recurse.
inline constexpr int MAX_XML_DEPTH = 1000;

/// Reads a UTF-8 document and answers its root. Element names may begin with a digit. Throws XmlError.
XmlElement parseXml(std::string_view document);

/// Checks a document as `parseXml` does, but builds its tree only when the root has that name, which is far quicker
/// for a document that is kept as text. Throws XmlError.
std::optional<XmlElement> parseXmlIfRoot(std::string_view document, std::string_view rootName);

/// Writes the root alone: no declaration, one element a line, two blanks a level, no final line feed.
std::string writeXml(const XmlElement& root);

/// Whether the text can be written as an element's name and read back.
bool isXmlName(std::string_view text);

} // namespace nl
