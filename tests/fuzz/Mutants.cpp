/*
 * Turns a sound XML or JSON document into the text of a faulty one. Most documents are changed as
 * a tree and then written out, which leaves the syntax intact; one in eight has its written bytes
 * damaged instead, and one in 200 gets an extremely deep nesting spliced into the text. Both
 * formats share the loop in changeSomeParts(), which relies on overloads of gather(),
 * partOnTheWayDown() and change() for each kind of part.
 */
#include "tests/fuzz/Mutants.h"

#include "platform/xml/Xml.h"
#include "tests/fuzz/Hostile.h"
#include "tests/support/Chance.h"

#include <nlohmann/json.hpp>

namespace nl {
namespace {

using Json = nlohmann::json;

constexpr int MOST_COPIES = 30;
/// Enough to overflow the stack of anything that recurses over it.
constexpr std::size_t ABYSS = 100'000;

std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    for (; times > 0; --times) {
        all += text;
    }
    return all;
}

int copies() {
    // Usually one copy, otherwise 0 to 29. With 0 the insertion changes nothing.
    return oneIn(4) ? Random::below(MOST_COPIES) : 1;
}

// The pointers hold until a list of children changes, so they must be gathered anew after each
// change. The element itself comes first, so the result is never empty.
void gather(XmlElement& element, std::vector<XmlElement*>& all) {
    all.push_back(&element);
    for (XmlElement& child : element.children) {
        gather(child, all);
    }
}

void gather(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (value.is_structured()) {
        for (Json& member : value) {
            gather(member, all);
        }
    }
}

/// As often a shallow part as a deep one, though there are far fewer of those.
XmlElement& partOnTheWayDown(XmlElement& element) {
    return element.children.empty() || oneIn(6) ? element : partOnTheWayDown(anyOf(element.children));
}

Json& partOnTheWayDown(Json& value) {
    return !value.is_structured() || value.empty() || oneIn(6) ? value : partOnTheWayDown(anyOf(value));
}

void changeAttribute(XmlElement& element, const XmlElement& other) {
    // References into the element, so the edits below happen in place. The element must have at
    // least one attribute.
    auto& [key, value] = anyOf(element.attributes);
    switch (Random::below(6)) {
    case 0: key += "Lost"; break;
    case 1: value = hostile::text(); break;
    case 2: value = other.attribute(key, hostile::number()); break;
    // The other part's value for the same key, or a hostile number if it has none.
    case 3: value += '\n' + other.attribute(key, value); break;
    // If the other part lacks the key, the value is joined to itself: "5" becomes "5", a line
    // break and "5".
    default: value = hostile::variantOf(value); break;
    }
}

void nestInItself(XmlElement& element) {
    // Each pass wraps the element in a shell with the same name and attributes, so a depth of 3
    // gives four levels. The shell must copy both before the element is moved into it.
    for (int depth = Random::below(MAX_XML_DEPTH); depth > 0; --depth) {
        XmlElement outer(element.name);
        outer.attributes = element.attributes;
        outer.add(std::move(element));
        element = std::move(outer);
    }
}

/// `other` is any part of the same document.
void change(XmlElement& element, XmlElement other) {
    // The first branch that applies and wins its draw is taken, so text goes before attributes and
    // attributes before children. An element with none of these still gets nested, renamed or
    // given a child.
    auto& children = element.children;
    if (!element.text.empty() && !oneIn(3)) {
        element.text = hostile::variantOf(element.text);
    } else if (!element.attributes.empty() && !oneIn(4)) {
        changeAttribute(element, other);
    } else if (!children.empty() && oneIn(2)) {
        const auto place = children.begin() + (&anyOf(children) - children.data());
        if (oneIn(2)) {
            children.erase(place);
        } else {
            // Just childless elements are repeated many times, which keeps large branches from
            // multiplying over several passes. The copy is needed because a vector's insert must
            // not be given a reference to one of its own elements.
            children.insert(place, place->children.empty() ? copies() : 1, XmlElement(*place));
        }
    } else if (oneIn(8)) {
        nestInItself(element);
    } else if (oneIn(2)) {
        element.name = other.name;
    } else {
        element.add(std::move(other));
    }
}

Json hostileNumber() {
    // With exceptions turned off, text that is not JSON, such as "NaN", gives a discarded value,
    // which becomes null here.
    const Json number = Json::parse(hostile::number(), nullptr, false);
    return number.is_number() ? number : Json();
}

void change(Json& value, Json other) {
    if (oneIn(6)) {
        // The braces build a JSON array, of which one element is picked.
        value = anyOf(Json{nullptr, true, Json::array(), Json::object(), hostile::text(), hostileNumber(), other});
    } else if (value.is_string()) {
        value = other.is_string() && oneIn(2) ? other : Json(hostile::variantOf(value));
    } else if (!value.is_structured() || value.empty()) {
        // Numbers, booleans, nulls and empty containers all end up as a number or null.
        value = hostileNumber();
    } else if (const auto place = std::next(value.begin(), Random::below(static_cast<int>(value.size()))); oneIn(2)) {
        value.erase(place);
    } else if (value.is_array()) {
        value.insert(place, copies(), Json(*place));
    } else {
        // Under the member's own key this overwrites it with a copy of some member's value; under
        // an altered key it adds one.
        value[oneIn(2) ? hostile::variantOf(place.key()) : place.key()] = Json(anyOf(value));
    }
}

template <class Part>
void changeSomeParts(Part& document) {
    // Each pass has a one in four chance of being the last, which makes four on average.
    do {
        std::vector<Part*> parts;
        gather(document, parts);
        // Copied before the change, which may alter or destroy the part it came from.
        const Part other = *anyOf(parts);
        change(oneIn(2) ? *anyOf(parts) : partOnTheWayDown(document), other);
    } while (!oneIn(4));
}

/// Puts `abyss` behind one of the places where `opener` stands.
std::string withAbyss(std::string text, std::string_view opener, const std::string& abyss) {
    // Searching from a random place lets later openers be found too. If none follows, the abyss
    // becomes the whole text.
    const std::size_t place = text.find(opener, Random::below(static_cast<int>(text.size())));
    return place == std::string::npos ? abyss : text.insert(place + opener.size(), abyss);
}

} // namespace

std::string mutantOf(XmlElement document) {
    if (oneIn(200)) {
        return withAbyss(writeXml(document), ">", repeated("<a>", ABYSS) + repeated("</a>", ABYSS));
    }
    if (oneIn(8)) {
        return hostile::damaged(writeXml(document));
    }
    changeSomeParts(document);
    return writeXml(document);
}

std::string mutantOf(Json document) {
    if (oneIn(200)) {
        // The comma keeps a non-empty array well formed: "[1]" becomes "[", the nested brackets,
        // ",1]".
        return withAbyss(document.dump(), "[", repeated("[", ABYSS) + repeated("]", ABYSS) + ",");
    }
    if (oneIn(8)) {
        return hostile::damaged(document.dump());
    }
    changeSomeParts(document);
    // By default dump() throws on a string that is not valid UTF-8; this handler writes a
    // replacement character instead.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace nl
