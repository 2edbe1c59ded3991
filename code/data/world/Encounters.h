#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nl {

class Stats;
struct XmlElement;

/// One of an episode's tables of random battles, which rooms and scripts name by its id.
struct Encounters {
    struct Entry {
        /// How many more times it may be met. It does not weigh the roll.
        int count = 1;
        /// Rows of `Bestiary::MONSTERS`, in the order in which the foes line up.
        std::vector<int> species;

        bool operator==(const Entry&) const = default;
    };

    static constexpr int ANY_ENTRY = -1;

    /// Species that do not exist, and entries left with none, are logged and dropped.
    static Encounters fromXML(const XmlElement& xml);
    XmlElement toXML() const;

    /// Fresh foes for an entry; none when there is no such entry. `decrement` uses up one meeting and records that.
    std::vector<std::shared_ptr<Stats>> execute(bool decrement = true, int entry = ANY_ENTRY);

    /// Uses up again the meetings that a loaded game has recorded.
    void fromLoadedData();

    std::string id = "UNNAMED";
    std::vector<Entry> list = {};
};

} // namespace nl
