#pragma once

#include <string_view>
#include <vector>

namespace nl {

/// The words that the player can look up during a conversation.
struct Dictionary {
    struct Term {
        /// The word as it is spotted, in any letter case. It may end in an optional part: "Gods?", "Cherub(im)?".
        std::string_view key;
        std::string_view headword;
        std::string_view pronunciation;
        std::vector<std::string_view> definitions;
    };

    static const std::vector<Term> WORDS;

    /// The terms that stand in the text as whole words, in the table's order.
    static std::vector<const Term*> termsIn(std::string_view text);
};

} // namespace nl
