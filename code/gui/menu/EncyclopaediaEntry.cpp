/*
 * Builds the encyclopaedia's lists afresh from the data tables and the player's progress. The
 * makers of people and species go through personEntry() and speciesEntry(), while music and help
 * fill their entries directly. An entry carries its real name and text even when `seen` is false,
 * so hiding them is left to the code that draws it.
 */
#include "code/gui/menu/EncyclopaediaEntry.h"

#include "code/conv/Conversation.h"
#include "code/conv/Speaker.h"
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/GameData.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Place.h"
#include "code/gui/story/Tip.h"
#include "code/utils/Audio.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>

#include <ranges>

namespace nl {
namespace {

using Entry = EncyclopaediaEntry;
using Kind = Entry::Fact::Kind;

void addNature(Entry& entry, const Stats& nature) {
    entry.sentiment = nature.sentiment;
    entry.facts.push_back({Kind::Sentiment, Type::glyphAndName(nature.sentiment)});
    entry.facts.push_back({Kind::Runes, Type::runesFromArray2(nature.baseRunes)});
}

// `variant` picks one of the person's descriptions. A number out of range leaves the text empty
// and is logged, but age, gender and pronunciation still stand.
void addBiography(Entry& entry, const Encyclopaedia::Person& biography, int variant) {
    entry.pronunciation = biography.pronunciation;
    // The recorded age grows with the story: 17 with two years passed shows 19. A person without a
    // recorded age gets a dash.
    entry.facts.push_back({Kind::Age, biography.age ? std::to_string(*biography.age + Episode::yearsPassed()) : "-"});
    entry.facts.push_back({Kind::Gender, std::string(biography.gender)});
    if (variant >= 0 && variant < std::ssize(biography.variants)) {
        entry.text = Encyclopaedia::joined(biography.variants[variant]);
    } else {
        Log::warn("The encyclopaedia has no description {} of {}", variant, entry.name);
    }
}

Entry personEntry(const Character& character, const Speaker& look, int variant) {
    Entry entry{
        .name = character.name,
        .seen = GameData::hasMetPerson({look.id, look.variation}),
        .facts = {{Kind::Race, character.race}},
        .person = character.toStats(look.variation),
        .pose = look.pose,
        .face = look.face,
    };
    // Without stats the entry keeps Sentiment::NONE and has no sentiment or runes among its facts.
    if (character.stats) {
        addNature(entry, *character.stats);
    }
    if (const auto found = Encyclopaedia::PEOPLE.find(character.id); found != Encyclopaedia::PEOPLE.end()) {
        addBiography(entry, found->second, variant);
    }
    return entry;
}

// The entry keeps a view of `id`, not a copy, so the characters must outlive it. To have met the
// paragon counts as having met the species.
Entry speciesEntry(std::string_view id) {
    const bool paragonSeen = GameData::hasMetSpecies(Stats::paragonID(id));
    const StatsPtr record = Bestiary::totem(id, true);
    Entry entry{
        .name = record->name(),
        .seen = paragonSeen || GameData::hasMetSpecies(id),
        .facts = {{Kind::Rapport, std::to_string(record->maxhp)}},
        .species = id,
        .paragonSeen = paragonSeen,
    };
    addNature(entry, *record);
    // A species without a text here keeps an empty one, which makes drawArticle() show its poem
    // instead.
    if (const auto found = Encyclopaedia::BESTIARY.find(id); found != Encyclopaedia::BESTIARY.end()) {
        entry.text = Encyclopaedia::joined(found->second);
    }
    return entry;
}

} // namespace

Entry::List Entry::people() {
    const auto conversation = Place::episode->findConvByName("encyclopaedia");
    if (!conversation || conversation->rootNode->nodes.empty()) {
        Log::warn("The conversation encyclopaedia is missing or empty");
        return {};
    }
    List entries;
    // The people are the children of the root's first node. The speaker tells who it is and in
    // what look, and the words hold the number of the description.
    for (const auto& node : conversation->rootNode->nodes.front()->nodes) {
        const Speaker look = Speaker::parse(node->speaker);
        if (const Character* character = Character::find(look.id)) {
            entries.push_back(personEntry(*character, look, parseInt(node->words)));
        } else {
            Log::warn("The encyclopaedia lists an unknown person: {}", node->speaker);
        }
    }
    return entries;
}

Entry::List Entry::bestiary() {
    List entries;
    // The order is kept in groups. Joining them gives one flat list, so row numbers run on from
    // group to group.
    for (const std::string_view id : std::views::join(Encyclopaedia::BESTIARY_ORDER)) {
        entries.push_back(speciesEntry(id));
    }
    return entries;
}

Entry::List Entry::music() {
    List entries;
    for (const std::string_view id : std::views::join(Encyclopaedia::MUSIC_ORDER)) {
        // An id in MUSIC_ORDER needs its track in MUSIC, so the two tables must be changed
        // together.
        const Encyclopaedia::Track& track = Encyclopaedia::MUSIC.at(id);
        entries.push_back({
            .name = std::string(track.title),
            .seen = Audio::history.contains(std::string(id)),
            .text = Encyclopaedia::joined(track.paragraphs),
            .track = id,
        });
    }
    return entries;
}

Entry::List Entry::help() {
    List entries;
    for (const Encyclopaedia::Lesson& lesson : Encyclopaedia::TUTORIAL) {
        // A lesson is open once its tip has been shown or its episode is over: one from episode 2
        // is open from episode 3 on, even if its tip never came up.
        const bool shown = GameData::hasCleared(fmt::format("{}{}", Tip::SEEN_PREFIX, lesson.code));
        entries.push_back({
            .name = std::string(lesson.title),
            .seen = shown || Episode::currentNumber > lesson.episode,
            .text = lesson.text(),
            .picture = lesson.picture(),
        });
    }
    return entries;
}

} // namespace nl
