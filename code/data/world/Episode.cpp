/*
 * Turns episode files into episodes and back, and answers lookups by id, name or number.
 * Conversations and encounter groups are stored in the episode itself, but its things go straight
 * into the rooms of `World::current` and are collected from there on writing. The world therefore
 * has to be in place before an episode is read or written; without one, both directions leave the
 * things out.
 */
#include "code/data/world/Episode.h"

#include "code/data/world/Area.h"
#include "code/data/world/Lookup.h"
#include "code/data/world/Place.h"
#include "code/data/world/Room.h"
#include "code/data/world/Scripts.h"
#include "code/data/world/World.h"
#include "platform/runtime/Compression.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

/// The story jumps ahead before this episode, and as far again after it.
constexpr int LATER_EPISODE = 3;
constexpr int YEARS_A_JUMP = 5;

/// Things stand under elements named after the ids of their area and their room.
void scatterThings(const XmlElement& episode, const World& world) {
    // An element whose area or room is not in this world is skipped without a log entry, and its
    // things are not read.
    for (const XmlElement& areaElement : episode.childrenOf("things")) {
        const auto area = world.findArea(areaElement.name);
        for (const XmlElement& roomElement : areaElement.children) {
            if (const auto room = area ? area->findRoom(roomElement.name) : nullptr) {
                room->readThings(roomElement);
            }
        }
    }
}

// Keeps areas and rooms that hold no things of the episode out of the file.
void addUnlessEmpty(XmlElement& parent, XmlElement group) {
    if (!group.children.empty()) {
        parent.add(std::move(group));
    }
}

// Builds the same nesting that `scatterThings` reads: area id, then room id, then the things.
// Things that are not specific to the episode are passed over, so they don't end up in its file.
void gatherThings(XmlElement& list, const World& world) {
    for (const auto& area : world.areas) {
        XmlElement areaElement(area->id);
        for (const auto& room : area->rooms) {
            XmlElement roomElement(room->id);
            for (const auto& thing : room->things) {
                if (thing->episodeSpecific()) {
                    roomElement.add(thing->toXML());
                }
            }
            addUnlessEmpty(areaElement, std::move(roomElement));
        }
        addUnlessEmpty(list, std::move(areaElement));
    }
}

} // namespace

const std::vector<Episode::Summary> Episode::LIST = {
    {"Dashing Dreamers",
     "Corvin is a mighty hero, at least until breakfast. His friend Deugan finds a loose thread behind the well."},
    {"The Fallen God",
     "Gemsand has stopped dreaming, and something has come down with the dew. Deugan is keeping very quiet."},
    {"Longing for Belonging",
     "Five years on, the boys try out as Cherubim. In a neglected temple they meet Emeela, who has never dreamt."},
};

const Episode::Summary* Episode::summaryOf(int episodeNumber) {
    // The range is checked before the row is read, so any number may be asked for: 3 gives
    // `LIST[2]`, while 0, `PREVIEW` and 4 give null.
    const bool listed = episodeNumber >= 1 && episodeNumber <= std::ssize(LIST);
    return listed && LIST[episodeNumber - 1].exists() ? &LIST[episodeNumber - 1] : nullptr;
}

// Goes by the number of the loaded episode, not by `currentNumber`. Without an episode, or with a
// number below 3, the answer is 0; episode 3 gives 5, and any later one gives 10.
int Episode::yearsPassed() {
    const int played = Place::episode ? Place::episode->number : 0;
    if (played < LATER_EPISODE) {
        return 0;
    }
    return played == LATER_EPISODE ? YEARS_A_JUMP : 2 * YEARS_A_JUMP;
}

std::shared_ptr<Episode> Episode::fromXML(const XmlElement& xml) {
    if (xml.name != "episode") {
        return nullptr;
    }
    auto episode = std::make_shared<Episode>();
    episode->name = xml.attribute("name");
    episode->number = xml.integer("number");
    if (xml.has("startingParty")) {
        episode->startingParty = split(xml.attribute("startingParty"), ' ');
    }
    // This changes the current world as a side effect, even if the caller then discards the
    // episode. Reading the same episode again into the same world adds its things to the rooms
    // once more.
    if (World::current) {
        scatterThings(xml, *World::current);
    }
    for (const XmlElement& element : xml.childrenOf("convs")) {
        episode->convs.push_back(readConversation(element));
    }
    for (const XmlElement& element : xml.childrenOf("encounters")) {
        episode->encounters.push_back(Encounters::fromXML(element));
    }
    return episode;
}

std::shared_ptr<Episode> Episode::fromXMLFile(std::string_view bytes) {
    try {
        const std::optional<std::string> unpacked = decompress(bytes);
        // When `decompress` gives nothing, the bytes are taken to be plain XML and parsed as they
        // are.
        return fromXML(parseXml(unpacked ? *unpacked : bytes));
    } catch (const XmlError& error) {
        Log::warn("The episode file cannot be read: {}", error.what());
        return nullptr;
    }
}

XmlElement Episode::toXML() const {
    XmlElement xml("episode");
    xml.set("name", name).set("number", number).set("startingParty", join(startingParty, " "));
    xml.add(XmlElement("quests"));
    XmlElement& convList = xml.add(XmlElement("convs"));
    for (const auto& conv : convs) {
        convList.add(writeConversation(*conv));
    }
    XmlElement& groupList = xml.add(XmlElement("encounters"));
    for (const Encounters& group : encounters) {
        groupList.add(group.toXML());
    }
    XmlElement& thingList = xml.add(XmlElement("things"));
    if (World::current) {
        gatherThings(thingList, *World::current);
    }
    return xml;
}

std::shared_ptr<Conversation> Episode::findConv(std::string_view id) const {
    return firstWith(convs, conversationId, id);
}

std::shared_ptr<Conversation> Episode::findConvByName(std::string_view convName) const {
    return firstWith(convs, conversationName, convName);
}

// Points into `encounters`, so that `execute` uses up meetings in the episode's own group. The
// pointer must not be kept across a change to that vector, which may move or remove the group.
Encounters* Episode::findEncounter(std::string_view id) {
    const auto found = std::ranges::find(encounters, id, &Encounters::id);
    return found == encounters.end() ? nullptr : &*found;
}

} // namespace nl
