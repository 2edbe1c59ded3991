/*
 * Reads, writes and rolls groups of random battles, and keeps the meetings already used up across
 * a saved game. `execute` clones the foes of an entry, lowers its count and adds a record to a
 * list in `GameData::cleared`, under a flag made from the group's id. `fromLoadedData` later
 * replays those records against a group that has its full counts again.
 */
#include "code/data/world/Encounters.h"

#include "code/data/Bestiary.h"
#include "code/data/GameData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Strings.h"
#include "platform/xml/Xml.h"

#include <fmt/format.h>

namespace nl {
namespace {

Encounters::Entry readEntry(std::string_view text) {
    const std::vector<std::string> fields = split(text, '_');
    // The first field is the count and the rest are species: `3_4_4` is three meetings with two
    // foes of row 4, provided that row exists.
    Encounters::Entry entry{.count = parseInt(fields.front()), .species = {}};
    for (const std::string& field : std::span(fields).subspan(1)) {
        if (const int species = parseInt(field); species >= 0 && species < std::ssize(Bestiary::MONSTERS)) {
            entry.species.push_back(species);
        } else {
            Log::warn("The encounter {} names the unknown species {}", text, species);
        }
    }
    return entry;
}

/// How a fought entry is remembered in the episode's flags.
std::string recordOf(const Encounters::Entry& entry) {
    // The count is left out because it falls with every meeting, while the record must still match
    // the entry after loading.
    return fmt::format("{}", fmt::join(entry.species, " "));
}

std::string flagOf(const Encounters& group) {
    return "ENC_" + group.id;
}

} // namespace

Encounters Encounters::fromXML(const XmlElement& xml) {
    Encounters group{.id = xml.attribute("id")};
    for (const std::string& text : split(xml.attribute("list"), ' ')) {
        if (Entry entry = readEntry(text); !entry.species.empty()) {
            group.list.push_back(std::move(entry));
        } else if (!text.empty()) {
            Log::warn("The encounter {} of the group {} has no foes", text, group.id);
        }
    }
    return group;
}

XmlElement Encounters::toXML() const {
    std::vector<std::string> entries;
    for (const Entry& entry : list) {
        entries.push_back(fmt::format("{}_{}", entry.count, fmt::join(entry.species, "_")));
    }
    return XmlElement("encounter").set("id", id).set("list", join(entries, " "));
}

std::vector<std::shared_ptr<Stats>> Encounters::execute(bool decrement, int entry) {
    if (entry == ANY_ENTRY) {
        entry = Random::below(static_cast<int>(list.size()));
    }
    if (entry < 0 || entry >= std::ssize(list)) {
        return {};
    }
    const auto met = list.begin() + entry;
    std::vector<StatsPtr> foes;
    for (const int species : met->species) {
        foes.push_back(Bestiary::MONSTERS.at(species).clone());
    }
    if (decrement) {
        // The record is made before the erase, which would leave `met` invalid.
        GameData::cleared.list(flagOf(*this)).emplace_back(recordOf(*met));
        if (--met->count <= 0) {
            list.erase(met);
        }
    }
    return foes;
}

// Each record takes one meeting: a count of 3 with two records ends at 1, and a third record
// removes the entry. Run it once on a freshly read group, since a second run would subtract the
// same records again.
void Encounters::fromLoadedData() {
    for (const FlagValue& fought : GameData::cleared.get(flagOf(*this)).list()) {
        const auto matches = [record = fought.text()](const Entry& entry) { return recordOf(entry) == record; };
        for (Entry& entry : list) {
            entry.count -= matches(entry) ? 1 : 0;
        }
        // Only matching entries are dropped, so one that its file gives a count of 0 stays until
        // it is met.
        std::erase_if(list, [&](const Entry& entry) { return matches(entry) && entry.count <= 0; });
    }
}

} // namespace nl
