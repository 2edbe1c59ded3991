/*
 * Fills an episode's conversations with random commands that refer to things the episode really
 * has. rewrite() first adds waypoints and renames a conversation, then collects names from the
 * whole tree, and then replaces the nodes, drawing from those names. The order matters: names
 * added after the collection could not be drawn, and the speakers have to be read before the old
 * nodes are gone. The episode must have "things" and "convs" elements, with at least one
 * conversation in the latter.
 */
#include "tests/fuzz/Improviser.h"

#include "code/conv/ConvNode.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "platform/xml/Xml.h"
#include "tests/fuzz/Hostile.h"
#include "tests/support/Chance.h"

#include <fmt/core.h>

namespace nl {
namespace {

// clang-format off
constexpr auto COMMANDS = std::to_array<std::string_view>({
    "MOVETO {who} {where}", "RUNTO {who} {where}", "PATH {who} NNe", "PATH {who} rWWD", "PATH {who} SR", "PATH {who} E>",
    "WARP {where}", "WARP {where} MERGE", "SPAWN {cast} {n} {where} {conv}", "SPAWN {cast} 0 {where} !",
    "SPAWN ITEM {item} {where}", "MOVEITEM {item} N R", "REMOVE {who}", "REPOS {who} {where}", "FACE {who} W",
    "F {who} {n}", "HIDEPC", "JOIN", "JOIN {cast} {n}", "LEAVE {who}", "LEAVE {who} 0 {where}", "PARTY -",
    "PARTY {cast}:{n} NOREDRAW", "COSTUME {who} {n}", "SETMOOD {n}", "GIVEITEM {item} {who}", "EQUIP {who} {item} LOCK",
    "RESETITEMS", "VAR tempParty {who}", "VAR tutorialMode 1", "VAR PLOT {n}", "VAR WEATHER {n}", "SPLIT {n}", "ALT",
    "CHAT {n}", "ENCYCLOPAEDIA {cast}:{n}", "CONV {conv}", "BATTLE {group}", "BATTLE * {cast}_{n} boss",
    "BATTLECONV {conv}", "END_BATTLE", "END_EPISODE", "WAIT 0.1", "FLASH 0xFF", "BLACKOUT", "TIP CHAT", "~",
});

/// Conversations that the menus and battles run in ways of their own.
constexpr auto SPECIAL_NAMES = std::to_array<std::string_view>({
    "menu_corvin", "t_corvin_corvin", "t_corvin_deugan", "encyclopaedia", "about_poems", "tutorial",
});
// clang-format on

constexpr int MOST_NODES = 6;

/// So that warps and walks end on triggers and people.
void addWaypointsOnThings(XmlElement& room) {
    for (int i = 0; i < 2; ++i) {
        // A copy, so that it keeps the position and other attributes of the thing it came from,
        // and so that adding it to the same list is harmless. The second round may copy the first
        // waypoint.
        XmlElement waypoint = anyOf(room.children);
        waypoint.name = "Waypoint";
        room.add(waypoint.set("id", fmt::format("on{}_{}", i, room.name)).set("appears", ""));
    }
    anyOf(room.children).set("recurs", 1);
}

XmlElement& childNamed(XmlElement& parent, std::string_view name) {
    // The child must exist, as the result of the search is dereferenced unchecked. Of several with
    // that name the first is taken.
    return *std::ranges::find(parent.children, name, &XmlElement::name);
}

} // namespace

void Improviser::rewrite(XmlElement& episode) {
    for (XmlElement& area : childNamed(episode, "things").children) {
        std::ranges::for_each(area.children, addWaypointsOnThings);
    }
    std::vector<XmlElement>& conversations = childNamed(episode, "convs").children;
    // Done before noteNames(), so that commands can call the conversation by its special name.
    conversations.back().set("name", anyOf(SPECIAL_NAMES));

    Improviser author;
    author.noteNames(episode);
    for (XmlElement& conversation : conversations) {
        XmlElement list("nodes");
        for (int count = 1 + Random::below(MOST_NODES); count > 0; --count) {
            list.add(author.node());
        }
        // Whatever the conversation's "node" held gives way to a single list of one to six new
        // nodes.
        childNamed(conversation, "node").children = {list};
    }
}

// Walks the whole tree and keeps duplicates, so a speaker with many lines is drawn more often. The
// lists for people, groups and speakers start with an entry and so can be drawn from even if the
// episode adds none; waypoints and conversations have to come from the episode.
void Improviser::noteNames(const XmlElement& element) {
    if (element.name == "Waypoint") {
        waypoints_.push_back(element.attribute("id"));
    } else if (element.name == "conv") {
        conversations_.push_back(element.attribute("name"));
    } else if (element.name == "encounter") {
        groups_.push_back(element.attribute("id"));
    } else if (element.name == "NPC") {
        people_.push_back(element.attribute("type"));
    } else if (element.has("speaker")) {
        speakers_.push_back(element.attribute("speaker"));
    }
    for (const XmlElement& child : element.children) {
        noteNames(child);
    }
}

XmlElement Improviser::node() const {
    XmlElement node("node");
    node.set("speaker", anyOf(speakers_));
    // A quarter of the nodes are plain speech. The others are in action mode, with one command per
    // line and an even chance of each further line.
    if (oneIn(4)) {
        return node.set("words", "Well!");
    }
    std::string lines = commandLine();
    while (oneIn(2)) {
        lines += '\n' + commandLine();
    }
    return node.set("mode", static_cast<int>(ConvNode::MODE_ACTION)).set("words", lines);
}

std::string Improviser::commandLine() const {
    // Half the time someone from the episode, otherwise one of the two names with equal chances.
    const std::string who = oneIn(2) ? anyOf(people_) : oneIn(2) ? "corvin" : "deugan";
    // The template is chosen at run time, hence fmt::runtime. Every argument is passed each time,
    // and fmt ignores those that a template does not mention: "COSTUME {who} {n}" becomes, say,
    // "COSTUME corvin 1".
    const std::string line = fmt::format(fmt::runtime(anyOf(COMMANDS)), fmt::arg("who", who),
                                         fmt::arg("where", anyOf(waypoints_)), fmt::arg("conv", anyOf(conversations_)),
                                         fmt::arg("group", anyOf(groups_)), fmt::arg("cast", anyOf(Character::LIST).id),
                                         fmt::arg("item", anyOf(Item::LIST).id), fmt::arg("n", Random::below(2)));
    // One line in eight has a word spoilt, so that malformed commands turn up among the sound
    // ones.
    return oneIn(8) ? hostile::variantOf(line) : line;
}

} // namespace nl
