/*
 * Turns UTF-8 text into plain elements and back, leaving the parsing itself to pugixml. On the way
 * in, the text is copied with a guard byte before each tag name that begins with a digit, loaded
 * into a pugixml tree, and rebuilt as elements whose names have lost the guard again. Errors count
 * their line in the guarded copy, which works because the guard adds no line feed. Writing goes
 * straight from the elements to a string and escapes what the parser would otherwise alter or take
 * for markup.
 */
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

// Digits pass because the guard lets them begin a name, while the guard byte itself is turned
// down. Without the cast, bytes from 0x80 up would be negative wherever char is signed, and no
// letter beyond ASCII would pass.
bool startsName(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool beyondAscii = static_cast<unsigned char>(c) >= 0x80 && c != DIGIT_GUARD;
    return letter || beyondAscii || isDigit(c) || c == '_';
}

/// Where the markup that begins at `at` ends: past the closer of a comment or CDATA section, or else past the tag's
/// own '>', whatever its quoted values hold.
size_t endOfMarkup(std::string_view document, size_t at) {
    const auto through = [&](std::string_view closer) {
        const size_t end = document.find(closer, at + 1);
        return end == std::string_view::npos ? document.size() : end + closer.size();
    };
    const std::string_view markup = document.substr(at);
    if (markup.starts_with("<!--")) {
        return through("-->");
    }
    if (markup.starts_with("<![CDATA[")) {
        return through("]]>");
    }
    // Quoted values are leapt over whole. For the attribute t="1>0" the search stops at the first
    // quote, goes on behind the second, and so next meets the tag's own '>' instead of the one in
    // the value.
    for (size_t end = document.find_first_of("\"'>", at); end != std::string_view::npos;
         end = document.find_first_of("\"'>", end)) {
        if (document[end] == '>') {
            return end + 1;
        }
        const size_t quote = document.find(document[end], end + 1);
        if (quote == std::string_view::npos) {
            break;
        }
        end = quote + 1;
    }
    // A tag or quote that is never closed takes the rest of the text, which ends the caller's
    // search and leaves the complaint to the parser.
    return document.size();
}

/// Copies the text between tags in whole runs, since the guard matters only at the start of a tag's name.
std::string guardDigitNames(std::string_view document) {
    std::string guarded;
    guarded.reserve(document.size());
    size_t copied = 0;
    for (size_t at = document.find('<'); at != std::string_view::npos;
         at = document.find('<', endOfMarkup(document, at))) {
        // A closing tag needs the guard as well, or it would no longer match its opening tag.
        const size_t name = at + (document.substr(at).starts_with("</") ? 2 : 1);
        if (name < document.size() && isDigit(document[name])) {
            // When '<' stands at offset 3 and a digit at 4, the bytes before 4 are copied, the
            // guard follows, and the next run begins with the digit itself.
            guarded += document.substr(copied, name - copied);
            guarded += DIGIT_GUARD;
            copied = name;
        }
    }
    guarded += document.substr(copied);
    return guarded;
}

int lineAt(std::string_view document, std::ptrdiff_t offset) {
    const auto before = document.substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

// The view points into the tree's memory, so it must not outlive the document.
std::string_view nameOf(pugi::xml_node node) {
    const std::string_view name = node.name();
    return name.starts_with(DIGIT_GUARD) ? name.substr(1) : name;
}

// Naming the encoding keeps pugixml from guessing and converting, so that its offsets fit the
// guarded text.
void load(pugi::xml_document& tree, std::string_view guarded) {
    const pugi::xml_parse_result result =
        tree.load_buffer(guarded.data(), guarded.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw XmlError(lineAt(guarded, result.offset), result.description());
    }
}

// The offset refers to the text that the tree was loaded from, so `document` must be the guarded
// copy and not the caller's text.
[[noreturn]] void refuseDepth(pugi::xml_node node, std::string_view document) {
    throw XmlError(lineAt(document, node.offset_debug()), "Elements are nested too deeply");
}

/// Refuses what `readElement` would, without building anything.
class DepthCheck : public pugi::xml_tree_walker {
public:
    explicit DepthCheck(std::string_view document) : document_(document) {}

    bool for_each(pugi::xml_node& node) override {
        // The root element is at depth 0 here and 1 for `readElement`.
        if (node.type() == pugi::node_element && depth() + 1 > MAX_XML_DEPTH) {
            refuseDepth(node, document_);
        }
        // False would end the walk here and leave the later elements unchecked.
        return true;
    }

private:
    std::string_view document_;
};

// Calls itself once for each level, starting with the root at depth 1. An element at depth 1000 is
// still read; one at 1001 is refused before anything is built for it.
XmlElement readElement(pugi::xml_node node, std::string_view document, int depth) {
    if (depth > MAX_XML_DEPTH) {
        refuseDepth(node, document);
    }
    XmlElement element{std::string(nameOf(node))};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(readElement(child, document, depth + 1));
        } else {
            // Text and CDATA are joined into one string, so their place among the child elements
            // is lost. By default pugixml drops comments and runs of mere whitespace, hence the
            // indentation between elements does not end up here.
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
            // A parser turns a bare carriage return into a line feed, and line feeds and tabs in
            // an attribute into blanks. As numbered references they survive: a tab, code 9, is
            // written with the number 9, and a carriage return, code 13, with D.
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
    // The closing tag gets a line of its own only after children. Behind mere text it follows at
    // once, since added whitespace would be read back as part of the text.
    if (!element.children.empty()) {
        out.append("\n").append(indent, ' ');
    }
    out.append("</").append(element.name).append(">");
}

// Taking `auto&` lets the const readers and `set` share this search, the latter getting an
// iterator that it can write through.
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

// An absent attribute and an empty one look alike here and both give the fallback, as does a
// parsed value that is infinite or not a number.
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

// An empty value does not clear an attribute that is already there; it stays as it was.
XmlElement& XmlElement::setUnlessEmpty(std::string_view key, std::string_view value) {
    return value.empty() ? *this : set(key, value);
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

// The span looks into this element's own tree, so it holds only until those children change.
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
    load(tree, guarded);
    // `load` has already thrown if the document has no root element, so there is one to read.
    return readElement(tree.document_element(), guarded, 1);
}

std::optional<XmlElement> parseXmlIfRoot(std::string_view document, std::string_view rootName) {
    const std::string guarded = guardDigitNames(document);
    pugi::xml_document tree;
    load(tree, guarded);
    const pugi::xml_node root = tree.document_element();
    if (nameOf(root) == rootName) {
        return readElement(root, guarded, 1);
    }
    // No elements are built for another root, so this walk makes the depth check that
    // `readElement` would have made.
    DepthCheck check(guarded);
    tree.traverse(check);
    return std::nullopt;
}

std::string writeXml(const XmlElement& root) {
    std::string out;
    writeElement(out, root, 0);
    return out;
}

// "3d-model" passes, "-a" fails on its first character, and "a b" fails on the blank.
bool isXmlName(std::string_view text) {
    const auto continuesName = [](char c) { return startsName(c) || c == '-' || c == '.'; };
    return !text.empty() && startsName(text.front()) && std::ranges::all_of(text, continuesName);
}

} // namespace nl
