#include "code/data/texts/Dictionary.h"

#include "platform/runtime/Strings.h"

#include <algorithm>

namespace nl {
namespace {

/// In lower case, with the empty pieces between neighbouring marks left in.
std::vector<std::string> wordsOf(std::string_view text) {
    std::string plain = toLower(text);
    const auto partsWords = [](char c) { return !((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'); };
    std::ranges::replace_if(plain, partsWords, ' ');
    return split(plain, ' ');
}

/// The key in lower case, without its optional ending and with it.
std::vector<std::string> formsOf(std::string_view key) {
    std::string full = toLower(key);
    if (!full.ends_with('?')) {
        return {full};
    }
    full.pop_back();
    std::string stem = full.substr(0, full.ends_with(')') ? full.find('(') : full.size() - 1);
    std::erase_if(full, [](char c) { return c == '(' || c == ')'; });
    return {stem, full};
}

} // namespace

std::vector<const Dictionary::Term*> Dictionary::termsIn(std::string_view text) {
    const std::vector<std::string> words = wordsOf(text);
    std::vector<const Term*> found;
    for (const Term& term : WORDS) {
        if (std::ranges::find_first_of(words, formsOf(term.key)) != words.end()) {
            found.push_back(&term);
        }
    }
    return found;
}

} // namespace nl
