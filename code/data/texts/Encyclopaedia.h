#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

/// The game's reference texts: people, bosses, music, tutorial tips and battle tips.
struct Encyclopaedia {
    using Paragraphs = std::vector<std::string_view>;
    /// Ids in the order of their page, in one group for each episode.
    using Order = std::array<std::vector<std::string_view>, 3>;

    struct Person {
        /// At the story's start; none for a being without an age.
        std::optional<int> age;
        std::string_view gender;
        std::string_view pronunciation;
        /// What is known of them as the story goes on. Each episode's list of people picks one.
        std::vector<Paragraphs> variants;
    };

    struct Track {
        std::string_view title;
        Paragraphs paragraphs;
    };

    struct Lesson {
        std::string_view code;
        /// From the episode after this one, it counts as seen.
        int episode;
        std::string_view title;
        /// A first paragraph of "@" and a name stands for that GUI picture.
        Paragraphs paragraphs;

        /// The name of the picture above the text; empty when there is none.
        std::string_view picture() const;
        /// The paragraphs that are shown, joined.
        std::string text() const;
    };

    /// By character id.
    static const std::map<std::string_view, Person> PEOPLE;
    /// The bosses, by species id. They have these paragraphs in place of a poem, and are never tamed.
    static const std::map<std::string_view, Paragraphs> BESTIARY;
    static const Order BESTIARY_ORDER;
    /// By track id.
    static const std::map<std::string_view, Track> MUSIC;
    static const Order MUSIC_ORDER;
    /// In the order of the help page.
    static const std::vector<Lesson> TUTORIAL;
    /// By a person's id and variation, as in "corvin0", or by a species id without the paragon mark.
    static const std::map<std::string_view, std::string_view> BATTLE_TIPS;

    /// The first row of `TUTORIAL` with that code, or null.
    static const Lesson* lesson(std::string_view code);
    /// One text, with a blank line between paragraphs.
    static std::string joined(std::span<const std::string_view> paragraphs);
};

} // namespace nl
