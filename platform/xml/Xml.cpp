#include "platform/xml/Xml.h"

#include "platform/runtime/Numbers.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

/// pugixml refuses a name that begins with a digit, so such names are parsed behind this letter. It is the first
/// byte of no UTF-8 text, hence cannot be mistaken for part of a real name.
constexpr char DIGIT_GUARD = '\xFF';

constexpr int INDENT = 2;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsName(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool beyondAscii = static_cast<unsigned char>(c) >= 0x80 && c != DIGIT_GUARD;
    return letter || beyondAscii || isDigit(c) || c == '_';
}

/// The length of the comment, CDATA section or quoted value that `rest` begins with; 0 when it begins with none.
size_t literalLength(std::string_view rest, bool inTag) {
    const auto through = [rest](std::string_view closer) {
        const size_t end = rest.find(closer, 1);
        return end == std::string_view::npos ? rest.size() : end + closer.size();
    };
    if (inTag) {
        return rest.front() == '"' || rest.front() == '\'' ? through(rest.substr(0, 1)) : 0;
    }
    if (rest.starts_with("<!--")) {
        return through("-->");
    }
    return rest.starts_with("<![CDATA[") ? through("]]>") : 0;
}

std::string guardDigitNames(std::string_view document) {
    std::string guarded;
    guarded.reserve(document.size());
    bool inTag = false;
    while (!document.empty()) {
        if (const size_t length = literalLength(document, inTag); length > 0) {
            guarded += document.substr(0, length);
            document.remove_prefix(length);
            continue;
        }
        const char c = document.front();
        if (inTag && isDigit(c) && (guarded.ends_with('<') || guarded.ends_with("</"))) {
            guarded += DIGIT_GUARD;
        }
        guarded += c;
        inTag = c == '<' || (inTag && c != '>');
        document.remove_prefix(1);
    }
    return guarded;
}

int lineAt(std::string_view document, std::ptrdiff_t offset) {
    const auto before = document.substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

XmlElement readElement(pugi::xml_node node, std::string_view document, int depth) {
    if (depth > MAX_XML_DEPTH) {
        throw XmlError(lineAt(document, node.offset_debug()), "Elements are nested too deeply");
    }
    const std::string_view name = node.name();
    XmlElement element{std::string(name.starts_with(DIGIT_GUARD) ? name.substr(1) : name)};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(readElement(child, document, depth + 1));
        } else {
            element.text += child.value();
        }
    }
    return element;
}

void writeEscaped(std::string& out, std::string_view text, bool inAttribute) {
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>' && !inAttribute) {
            out += "&gt;";
        } else if (c == '"' && inAttribute) {
            out += "&quot;";
        } else if (c == '\r' || (inAttribute && (c == '\n' || c == '\t'))) {
            out += fmt::format("&#x{:X};", static_cast<int>(c));
        } else {
            out += c;
        }
    }
}

void writeElement(std::string& out, const XmlElement& element, size_t indent) {
    out.append(indent, ' ').append("<").append(element.name);
    for (const auto& [key, value] : element.attributes) {
        out.append(" ").append(key).append("=\"");
        writeEscaped(out, value, true);
        out += '"';
    }
    if (element.children.empty() && element.text.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    writeEscaped(out, element.text, false);
    for (const XmlElement& child : element.children) {
        out += '\n';
        writeElement(out, child, indent + INDENT);
    }
    if (!element.children.empty()) {
        out.append("\n").append(indent, ' ');
    }
    out.append("</").append(element.name).append(">");
}

auto findAttribute(auto& attributes, std::string_view key) {
    return std::ranges::find_if(attributes, [key](const auto& attribute) { return attribute.first == key; });
}

} // namespace

bool XmlElement::has(std::string_view key) const {
    return findAttribute(attributes, key) != attributes.end();
}

std::string XmlElement::attribute(std::string_view key, std::string_view fallback) const {
    const auto found = findAttribute(attributes, key);
    return found == attributes.end() ? std::string(fallback) : found->second;
}

int XmlElement::integer(std::string_view key, int fallback) const {
    return toInt(number(key, fallback));
}

double XmlElement::number(std::string_view key, double fallback) const {
    const std::string written = attribute(key);
    const double value = written.empty() ? fallback : parseNumber(written);
    return std::isfinite(value) ? value : fallback;
}

XmlElement& XmlElement::set(std::string_view key, std::string_view value) {
    if (const auto found = findAttribute(attributes, key); found != attributes.end()) {
        found->second = value;
    } else {
        attributes.emplace_back(key, value);
    }
    return *this;
}

XmlElement& XmlElement::set(std::string_view key, int value) {
    return set(key, std::to_string(value));
}

XmlElement& XmlElement::set(std::string_view key, double value) {
    return set(key, formatNumber(value));
}

XmlElement& XmlElement::setUnlessEmpty(std::string_view key, std::string_view value) {
    return value.empty() ? *this : set(key, value);
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::span<const XmlElement> XmlElement::childrenOf(std::string_view childName) const {
    const XmlElement* list = child(childName);
    return list ? list->children : std::span<const XmlElement>();
}

XmlElement& XmlElement::add(XmlElement element) {
    return children.emplace_back(std::move(element));
}

XmlError::XmlError(int line, const std::string& reason)
    : std::runtime_error(fmt::format("line {}: {}", line, reason)) {}

XmlElement parseXml(std::string_view document) {
    const std::string guarded = guardDigitNames(document);
    pugi::xml_document tree;
    const pugi::xml_parse_result result =
        tree.load_buffer(guarded.data(), guarded.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw XmlError(lineAt(guarded, result.offset), result.description());
    }
    return readElement(tree.document_element(), guarded, 1);
}

std::string writeXml(const XmlElement& root) {
    std::string out;
    writeElement(out, root, 0);
    return out;
}

bool isXmlName(std::string_view text) {
    const auto continuesName = [](char c) { return startsName(c) || c == '-' || c == '.'; };
    return !text.empty() && startsName(text.front()) && std::ranges::all_of(text, continuesName);
}

} // namespace nl
