/*
 * Walks through the loaded episode and checks that every name it follows leads to something. Rooms
 * give music and things, conversations give speakers, spoken lines and commands, and encounters
 * give species. Most names end in need, which notes the name under its kind in used and looks it
 * up through a table of tests; failures go to complain, with the place kept in where_. An episode
 * has to be loaded first, since the lookups read Field::episode and Field::world.
 */
#include "tests/story/StoryCheck.h"

#include "code/battle/Model.h"
#include "code/battle/PuppetRow.h"
#include "code/conv/Conversation.h"
#include "code/conv/commands/Command.h"
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/data/texts/Poem.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/field/Loot.h"
#include "code/field/MapNode.h"
#include "code/field/Signpost.h"
#include "code/field/Waypoint.h"
#include "code/gui/widgets/Director.h"
#include "code/text/Label.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace nl {
namespace {

// Counts things with this id that are of the given class or derived from it, over all rooms. With
// FieldObject it counts whatever bears the id.
template <class Kind>
long countInWorld(const std::string& id) {
    long count = 0;
    for (const auto& room : Field::world->allRooms()) {
        count += std::ranges::count_if(
            room->things, [&](const auto& thing) { return thing->id == id && dynamic_cast<Kind*>(thing.get()); });
    }
    return count;
}

using Name = const std::string&;

// One test for each kind of name, run against what is loaded at the time of the call. Some words
// pass without a lookup, such as "!" for a conversation or "PC" for a person. A waypoint's id may
// occur more than once, but a warp target must be a single waypoint whose id no other thing
// shares.
const std::map<std::string, bool (*)(Name)> EXISTS{
    {"conversation", [](Name name) { return name == "!" || Field::episode->findConvByName(name); }},
    {"group", [](Name name) { return name == "*" || Field::episode->findEncounter(name) != nullptr; }},
    {"waypoint", [](Name name) { return countInWorld<Waypoint>(name) > 0; }},
    {"warp target",
     [](Name name) { return countInWorld<Waypoint>(name) == 1 && countInWorld<FieldObject>(name) == 1; }},
    {"map node", [](Name name) { return countInWorld<MapNode>(name) == 1; }},
    {"person", [](Name name) { return name == "PC" || name == "this" || name == "ITEM" || Character::find(name); }},
    {"item", [](Name name) { return Item::find(name) != nullptr; }},
    {"species", [](Name name) { return Item::findTotem(name) != nullptr; }},
    {"poem", [](Name name) { return Poem::POEMS.contains(name); }},
    {"fragment", [](Name name) { return !Poem::line(name).empty(); }},
    {"tip", [](Name name) { return Encyclopaedia::lesson(name) != nullptr; }},
    {"track", [](Name name) { return name == "..." || Encyclopaedia::MUSIC.contains(name); }},
    {"sound", [](Name name) { return Director::assets->sound(name) != nullptr; }},
};

/// What each command's arguments name, in order; an empty entry is no name.
const std::map<std::string, std::vector<std::string>> ARGUMENTS{
    {"MOVETO", {"person", "waypoint"}},
    {"RUNTO", {"person", "waypoint"}},
    {"REPOS", {"person", "waypoint"}},
    {"PATH", {"person"}},
    {"FACE", {"person"}},
    {"F", {"person"}},
    {"REMOVE", {"person"}},
    {"JOIN", {"person"}},
    {"COSTUME", {"person"}},
    {"LEAVE", {"person", "", "waypoint"}},
    {"SPAWN", {"person", "", "waypoint", "conversation"}},
    {"WARP", {"warp target"}},
    {"MAPNODE", {"map node"}},
    {"MOVEITEM", {"item"}},
    {"GIVEITEM", {"item", "person"}},
    {"EQUIP", {"person", "item"}},
    {"CONV", {"conversation"}},
    {"BATTLECONV", {"conversation"}},
    {"BATTLE", {"group"}},
    {"MUSIC", {"track"}},
    {"SFX", {"sound"}},
    {"TIP", {"tip"}},
};

} // namespace

void StoryCheck::checkLoadedEpisode() {
    const Episode& episode = *Field::episode;
    // Counts anew for each episode, while used and problems are not reset here and grow from call
    // to call.
    spokenLines = 0;
    for (const auto& room : Field::world->allRooms()) {
        // Set before the room is checked, so that its complaints can say where they arose.
        where_ = fmt::format("episode {}, {}", episode.number, room->name);
        checkRoom(*room);
    }
    for (const auto& conv : episode.convs) {
        where_ = fmt::format("episode {}, {}", episode.number, conv->name);
        checkNode(*conv->rootNode);
    }
    for (const Encounters& group : episode.encounters) {
        for (const Encounters::Entry& entry : group.list) {
            for (const int species : entry.species) {
                // The encounter holds numbers into the list of monsters, and at throws on one
                // outside it. What is looked up is the monster's totem.
                need("species", Bestiary::MONSTERS.at(species).totemRef);
            }
        }
    }
}

void StoryCheck::checkRoom(const Room& room) {
    for (const std::string& line : split(room.music, '\n')) {
        if (!line.empty()) {
            // The track is what follows the last colon, or the whole line if it has none: "a:b"
            // gives "b" and "b" gives "b".
            need("track", split(line, ':').back());
        }
    }
    for (const auto& thing : room.things) {
        checkThing(*thing);
    }
}

void StoryCheck::checkThing(const FieldObject& thing) {
    used["thing"].emplace(thing.className());
    // An empty conversation is allowed and means none.
    if (!thing.conv.empty() && !Field::episode->findConv(thing.conv)) {
        complain(thing.name + " has a conversation that is not there");
    }
    if (const auto* person = dynamic_cast<const NPC*>(&thing)) {
        checkCast(person->type, person->variation);
    } else if (const auto* chest = dynamic_cast<const Loot*>(&thing)) {
        // The amount decides what the chest's item names: for a totem it is the item itself,
        // otherwise a poem, and the amount tells which fragment of it.
        const bool totem = chest->amount == Loot::TOTEM;
        need(totem ? "item" : "fragment", totem ? chest->item : Poem::fragment(chest->item, chest->amount));
    } else if (const auto* sign = dynamic_cast<const Signpost*>(&thing)) {
        // A sign may carry several tips, separated by spaces, and each must exist.
        std::ranges::for_each(split(sign->tip, ' '), [this](Name code) { need("tip", code); });
    } else if (thing.className() == "PoemFlower") {
        // Here and for ItemProp, the thing's own id is the name of what it stands for.
        need("poem", thing.id);
    } else if (thing.className() == "ItemProp") {
        need("item", thing.id);
    }
}

// Checks a node by its mode and then its children. Links are looked up but not followed, so a link
// back to an earlier node causes no endless descent. Words that start with "//" are passed over,
// both as commands and as speech.
void StoryCheck::checkNode(const ConvNode& node) {
    if (!node.speaker.empty()) {
        checkSpeaker(Speaker::parse(node.speaker));
    }
    if (node.mode == ConvNode::MODE_LINK && !node.convRef->findNode(node.id)) {
        complain("a link leads nowhere");
    } else if (node.mode == ConvNode::MODE_ACTION && !node.words.starts_with("//")) {
        std::ranges::for_each(split(node.words, '\n'), [this](Name line) { checkCommand(line); });
    } else if (node.mode == ConvNode::MODE_WORDS && !node.words.starts_with("//") && !node.words.empty()) {
        checkLine(node);
    }
    for (const auto& child : node.nodes) {
        checkNode(*child);
    }
}

void StoryCheck::checkSpeaker(const Speaker& speaker) {
    checkCast(speaker.id, speaker.variation);
    const PuppetRow* row = PuppetRow::find(Model::puppetOf({speaker.id, speaker.variation}));
    // Poses count from 0, so 3 poses allow 0 to 2, and a pose that is no number reads as 0. A face
    // may equal the number of faces, and face 1 passes even when the row lists none. Without a row
    // there is nothing to compare.
    if (row != nullptr && (parseInt(speaker.pose) >= std::ssize(row->poses) ||
                           speaker.face > std::max<long>(std::ssize(row->faces), 1))) {
        complain("no such pose or face: " + speaker.toString());
    }
}

void StoryCheck::checkLine(const ConvNode& node) {
    // In this conversation the words are no speech but the number of one of the person's
    // descriptions, counted from 0. Such nodes return early and count neither as spoken lines nor
    // as a use of the speaker.
    if (node.convRef->name == "encyclopaedia") {
        const auto person = Encyclopaedia::PEOPLE.find(Speaker::parse(node.speaker).id);
        if (person == Encyclopaedia::PEOPLE.end() || parseInt(node.words) >= std::ssize(person->second.variants)) {
            complain("no such description of " + node.speaker);
        }
        return;
    }
    const Line line(node);
    // The label gets ten times the balloon's room, so that its text can measure wider than the
    // balloon and be caught. The font is the one the line is shown in, since the width depends on
    // it.
    const Label label(line.text, 0, 0, Balloon::TEXT_ROOM * 10, WHITE,
                      line.isDivine() ? Label::FONT_DIVINE_DOTLESS : Label::FONT_STANDARD);
    // Rows are one more than the breaks: with room for 3 rows, 2 breaks still fit and a third is
    // too many.
    if (label.textWidth > Balloon::TEXT_ROOM || std::ranges::count(line.text, '\n') >= Balloon::TEXT_ROWS) {
        complain("this overflows its balloon: " + line.text);
    }
    used["speaker"].insert(line.speaker.id);
    ++spokenLines;
}

void StoryCheck::checkCommand(const std::string& line) {
    const auto tokens = split(line, ' ');
    const Command* command = Command::find(tokens[0]);
    // The first token is the command itself, so a command with 2 required arguments needs at least
    // 3 tokens. Returning here keeps the code below from using an unknown command.
    if (command == nullptr || tokens.size() <= command->arguments) {
        complain("this cannot be run: " + line);
        return;
    }
    const auto kinds = ARGUMENTS.find(tokens[0]);
    // Goes only as far as both the table and the line reach, so left-out optional arguments are
    // not missed. For "SPAWN a 2 b", a must be a person and b a waypoint; the 2 has an empty entry
    // and is skipped.
    for (std::size_t i = 0; kinds != ARGUMENTS.end() && i < std::min(kinds->second.size(), tokens.size() - 1); ++i) {
        if (!kinds->second[i].empty()) {
            need(kinds->second[i], tokens[i + 1]);
        }
    }
    if (tokens[0] == "BATTLE") {
        // With more than the group given, the last token is the music. "BATTLE x" alone needs the
        // track "boss".
        need("track", tokens.size() > 2 ? tokens.back() : "boss");
    }
}

void StoryCheck::checkCast(const std::string& id, int variation) {
    // The id alone is not enough: the cast must have this very variation of it.
    if (Character::findVariation({id, variation}) == nullptr) {
        complain(fmt::format("the cast has no {}:{}", id, variation));
    }
}

void StoryCheck::need(const std::string& kind, const std::string& name) {
    // Noted before the lookup, so names that do not exist are in used as well.
    used[kind].insert(name);
    // The kind must be a key of the table, or at throws. A kind newly added to the commands'
    // arguments therefore needs its test there too.
    if (!EXISTS.at(kind)(name)) {
        complain(fmt::format("there is no {} \"{}\"", kind, name));
    }
}

} // namespace nl
