#pragma once

#include "code/data/world/Encounters.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Conversation;
struct XmlElement;

/// One chapter of the story. The things that it places are not kept here: reading adds them to the rooms of
/// `World::current`, and writing gathers them from there. Its file is laid out in docs/world-files.md.
class Episode {
public:
    struct Summary {
        std::string_view title;
        std::string_view synopsis;

        /// A row without a title only holds the place of an episode still to come.
        bool exists() const { return !title.empty(); }
    };

    /// The episode that only dresses the title screen's list.
    static constexpr int PREVIEW = -1;

    /// The playable episodes; row i is episode i + 1.
    static const std::vector<Summary> LIST;

    static inline int currentNumber = 0;

    /// The row of `LIST` for an episode's number. Null when there is no such episode yet.
    static const Summary* summaryOf(int episodeNumber);

    /// Years of story time between the first episode and the loaded one.
    static int yearsPassed();

    /// Null when the element is not an `episode`.
    static std::shared_ptr<Episode> fromXML(const XmlElement& xml);

    /// Reads a file's bytes, plain or zlib-compressed. Null, with the reason logged, when they hold no episode.
    static std::shared_ptr<Episode> fromXMLFile(std::string_view bytes);

    XmlElement toXML() const;

    /// These answer the stored template, or null; run a `clone` of it.
    std::shared_ptr<Conversation> findConv(std::string_view id) const;
    std::shared_ptr<Conversation> findConvByName(std::string_view convName) const;

    Encounters* findEncounter(std::string_view id);

    std::string name = "Untitled";
    int number = 0;
    /// Each a character id and a variation, as "corvin:1"; the first leads.
    std::vector<std::string> startingParty;
    std::vector<std::shared_ptr<Conversation>> convs;
    std::vector<Encounters> encounters;
};

} // namespace nl
