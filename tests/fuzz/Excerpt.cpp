/*
 * Cuts a small playable world and episode out of the full ones. A random set of things picks the
 * area, and a random room in it picks where the rooms begin; the conversations those things name
 * are then gathered. Ids link the two documents: a set of things is named after its area, and each
 * group in it after its room.
 */
#include "tests/fuzz/Excerpt.h"

#include "code/data/world/Area.h"
#include "tests/support/Chance.h"

#include <algorithm>

namespace nl {
namespace {

constexpr int ROOMS = 2;
/// Beside those that the rooms' things start: chats, menu lines and scenes in battle are reached only by name.
constexpr int EXTRA_CONVERSATIONS = 3;

// Copies the name and attributes but none of the children, so that a chosen few can be added.
XmlElement shellOf(const XmlElement& element) {
    XmlElement shell(element.name);
    shell.attributes = element.attributes;
    return shell;
}

XmlElement areaWith(const XmlElement& area, std::span<const XmlElement> rooms) {
    XmlElement part = shellOf(area);
    part.add(XmlElement("rooms")).children.assign(rooms.begin(), rooms.end());
    return part;
}

auto findBy(std::span<const XmlElement> list, std::string_view key, std::string_view value) {
    // Gives the end of the list when nothing matches, so the result may be dereferenced only where
    // a match is certain.
    return std::ranges::find(list, value, [&](const XmlElement& element) { return element.attribute(key); });
}

XmlElement conversationsFor(const XmlElement& areaThings, std::span<const XmlElement> all) {
    XmlElement kept("convs");
    for (const XmlElement& room : areaThings.children) {
        for (const XmlElement& thing : room.children) {
            const auto conv = findBy(all, "id", thing.attribute("conv"));
            // A thing may name no known conversation, and several may share one; each is kept once
            // here.
            if (conv != all.end() && std::ranges::count(kept.children, *conv) == 0) {
                kept.add(*conv);
            }
        }
    }
    for (int i = 0; i < EXTRA_CONVERSATIONS; ++i) {
        // These picks are not checked against the ones already kept, so a conversation can appear
        // twice.
        kept.add(anyOf(all));
    }
    return kept;
}

} // namespace

Excerpt Excerpt::atRandom(const XmlElement& wholeWorld, const XmlElement& wholeEpisode) {
    const XmlElement& allThings = anyOf(wholeEpisode.childrenOf("things"));
    const auto areas = wholeWorld.childrenOf("areas");
    const XmlElement& area = *findBy(areas, "id", allThings.name);
    const auto first = findBy(area.childrenOf("rooms"), "id", anyOf(allThings.children).name);
    // Stops at the area's last room, so an excerpt that begins there has one room instead of two.
    const std::span rooms(first, std::ranges::next(first, ROOMS, area.childrenOf("rooms").end()));
    const XmlElement& backdrops = *findBy(areas, "name", Area::BATTLE_BACKDROPS);

    XmlElement things = shellOf(allThings);
    for (const XmlElement& room : rooms) {
        // Later rooms may hold nothing and are left out. The first was chosen from the things
        // themselves, so there is a front child to use below.
        if (const XmlElement* placed = allThings.child(room.attribute("id"))) {
            things.add(*placed);
        }
    }
    // A renamed copy of a thing puts the start where something already stands; the original stays
    // in place.
    XmlElement start = anyOf(things.children.front().children);
    start.name = "StartPoint";
    things.children.front().add(start);

    Excerpt excerpt{shellOf(wholeWorld), shellOf(wholeEpisode)};
    // Battles take their backdrop from an area of its own, of which the first room is enough.
    excerpt.world.add(XmlElement("areas")).children = {areaWith(area, rooms),
                                                       areaWith(backdrops, backdrops.childrenOf("rooms").first(1))};
    excerpt.episode.add(conversationsFor(things, wholeEpisode.childrenOf("convs")));
    excerpt.episode.add(*wholeEpisode.child("encounters"));
    excerpt.episode.add(XmlElement("things")).add(things);
    return excerpt;
}

} // namespace nl
