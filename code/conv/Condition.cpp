/*
 * Evaluates condition texts against flags, the party, the thing spoken to and what is highlighted.
 * Condition::holds() answers the whole-text words itself and splits anything else into lines. Each
 * line is cut into tokens and handed to the function that KEYWORDS lists for its first token.
 */
#include "code/conv/Condition.h"

#include "code/conv/Highlights.h"
#include "code/data/GameData.h"
#include "code/data/world/Scripts.h"
#include "code/field/NPC.h"
#include "code/utils/Misc.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace nl {
namespace {

/// The tokens of a line, the keyword first.
using Tokens = std::vector<std::string>;

// May read tokens up to 3 because lineHolds has counted them. Equality compares loosely with the
// text, while the other signs compare whole numbers. An unknown sign fails.
bool variableHolds(const Tokens& tokens) {
    const FlagValue& value = GameData::cleared.get(tokens[1]);
    const std::string& comparison = tokens[2];
    if (comparison == "=" || comparison == "!=") {
        return value.looselyEquals(tokens[3]) == (comparison == "=");
    }
    const int left = value.wholeNumber();
    const int right = parseInt(tokens[3]);
    return (comparison == ">" && left > right) || (comparison == "<" && left < right) ||
           (comparison == ">=" && left >= right) || (comparison == "<=" && left <= right);
}

bool splitHolds(const Tokens& tokens) {
    const auto thing = thingSpokenTo();
    const int wanted = parseInt(tokens[1]);
    if (tokens.size() > 2 && tokens[2] == "!") {
        // For "SPLIT 3 !" the lasting flag under the thing's id must equal "3". Without the mark,
        // the thing has to be an NPC whose split is 3.
        return thing && GameData::permavars.get(thing->id).looselyEquals(std::to_string(wanted));
    }
    const auto figure = std::dynamic_pointer_cast<NPC>(thing);
    return figure && figure->split == wanted;
}

bool chatHolds(const Tokens& tokens) {
    const FlagValue& level = GameData::cleared.get("CHAT");
    // A level that was never set fails even "CHAT 0".
    return !level.isNull() && level.wholeNumber() >= parseInt(tokens[1]);
}

struct Keyword {
    std::string_view name;
    std::size_t arguments;
    bool (*holds)(const Tokens&);
};

// clang-format off
constexpr Keyword KEYWORDS[] = {
    {"VAR",       3, variableHolds},
    {"SPLIT",     1, splitHolds},
    {"CHAT",      1, chatHolds},
    {"ITEMOVER",  1, [](const Tokens& tokens) { return highlightedItem() == tokens[1]; }},
    {"SKILLOVER", 1, [](const Tokens& tokens) { return highlightedSkill() == tokens[1]; }},
};
// clang-format on

bool lineHolds(const std::string& line) {
    const Tokens tokens = split(line, ' ');
    const Keyword* keyword = std::ranges::find(KEYWORDS, tokens.front(), &Keyword::name);
    // The keyword is a token too, hence the strict comparison: "VAR x = 3" has 4 tokens for 3
    // arguments. Extra tokens are let through, which the "!" of SPLIT needs.
    return keyword != std::end(KEYWORDS) && tokens.size() > keyword->arguments && keyword->holds(tokens);
}

} // namespace

bool Condition::holds(std::string_view text) {
    if (text == "CLEARED" || text == "ALT") {
        const auto thing = thingSpokenTo();
        // With nothing spoken to, both words fail. ALT looks up a flag of its own, the id with
        // "_alt" added.
        return thing && GameData::hasCleared(text == "ALT" ? thing->id + "_alt" : thing->id);
    }
    return std::ranges::all_of(split(Misc::properLinebreaks(text), '\n'), lineHolds);
}

bool Condition::isInParty(std::string_view character) {
    return GameData::inParty(character);
}

bool Condition::leadsParty(std::string_view character) {
    // The party may be empty, and front() must not be called then.
    return !GameData::party.empty() && GameData::party.front() == character;
}

} // namespace nl
