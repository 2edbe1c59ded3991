#pragma once

#include "code/data/Stats.h"

namespace nl {

/// One row of a list in the encyclopaedia, with all that there is to show of it. A field that does not apply is empty.
struct EncyclopaediaEntry {
    using List = std::vector<EncyclopaediaEntry>;

    struct Fact {
        enum class Kind { Age, Gender, Race, Rapport, Sentiment, Runes };
        Kind kind;
        std::string value;
    };

    /// The people come from the episode's conversation "encyclopaedia". Its absence, or a stranger in it, is logged.
    static List people();
    static List bestiary();
    static List music();
    static List help();

    std::string name{};
    bool seen = false;
    Sentiment sentiment = Sentiment::NONE;
    std::string text{};
    std::vector<Fact> facts{};

    /// A person, and how they stand.
    StatsPtr person{};
    std::string pose{};
    int face = 0;
    std::string_view pronunciation{};

    std::string_view species{};
    bool paragonSeen = false;

    std::string_view track{};
    /// The GUI picture of a lesson.
    std::string_view picture{};
};

} // namespace nl
