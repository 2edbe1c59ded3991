/*
 * Holds the haiku and moves between three forms of a line: its species and index, its fragment id,
 * and a paper tag to display. fragment() is the one place that spells an id, and line() reads one
 * back by spelling the candidates again and comparing, so the two cannot drift apart. tag() builds
 * on line() and puts the words on a picture.
 */
#include "code/data/texts/Poem.h"

#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "platform/display/Container.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"

namespace nl {
namespace {

constexpr Rgb INK = 0x444444;

} // namespace

// The lines hint at their species, and every poem gives its order away: the first line sets the scene and ends in a
// dash, the second runs on with a comma, and the third has the full stop.
// clang-format off
const std::map<std::string_view, std::array<std::string_view, Poem::LINES>> Poem::POEMS{
    {"LEAFISH",   {"A leaf with two fins —",   "it swims up the autumn wind,",    "homesick for a pond."}},
    {"FUNGOBLIN", {"Under a red cap —",        "a goblin sulks in the damp,",     "mushrooming a grudge."}},
    {"RABBISH",   {"Long ears in the soil —",  "half of it would love to hop,",   "half is a radish."}},
    {"COCONOCT",  {"Midnight in the palms —",  "something knocks inside a husk,", "and its milk runs cold."}},
    {"MODESTOAT", {"Someone praised the stoat —", "it ducks down behind its tail,", "blushing through its fur."}},
    {"GRUUL",     {"Porridge, left to set —",  "it flexes its every lump,",       "and salutes its spoon."}},
    {"CELESTYKE", {"One small star, on toe —", "it twirls while the whole sky sleeps,", "twinkling for applause."}},
    {"FLOWL",     {"An owl comes in bud —",    "petals open round its eyes,",     "and it hoots pollen."}},
    {"LAVENDEER", {"Lavender antlers —",       "a deer wades the drowsy dusk,",   "purple, trailing bees."}},
    {"CANTRAMP",  {"Tin can on the road —",    "all it owns tied to a stick,",    "rattling, far from home."}},
};
// clang-format on

std::string Poem::fragment(std::string_view species, std::size_t index) {
    // The index is not checked here. fragment("LEAFISH", 2) gives "LEAFISH_2", while an index of 3
    // gives an id for which line() finds nothing.
    return std::string(species) + "_" + std::to_string(index);
}

std::string_view Poem::line(std::string_view fragmentId) {
    // The species is whatever stands before the first underscore, so a species id must not contain
    // one itself. With no underscore, find() gives npos and the whole string is looked up;
    // "LEAFISH" then finds its poem, but matches none of the three ids below.
    const auto poem = POEMS.find(fragmentId.substr(0, fragmentId.find('_')));
    for (std::size_t i = 0; poem != POEMS.end() && i < LINES; ++i) {
        // Comparing whole ids avoids parsing the number, and so turns down "LEAFISH_",
        // "LEAFISH_01" and "LEAFISH_3" alike. For "LEAFISH_1" the first pass compares with
        // "LEAFISH_0" and fails, and the second matches and returns "it swims up the autumn
        // wind,".
        if (fragment(poem->first, i) == fragmentId) {
            // A view of a string literal, so it outlives the id that was passed in.
            return poem->second[i];
        }
    }
    return {};
}

std::shared_ptr<Container> Poem::tag(std::string_view fragmentId, double x, double y, double opacity) {
    const std::string_view words = line(fragmentId);
    // An unknown id is logged but does not stop the tag: the caller still gets a container, with
    // the paper and no words, and needs no test for null.
    if (words.empty()) {
        Log::warn("There is no poem fragment \"{}\"", fragmentId);
    }
    auto paper = std::make_shared<Container>(x, y);
    paper->setAlpha(opacity);
    paper->add(Assets::guimg("poemTag"));
    paper->make<Label>(toUpper(words), 6, 6, TAG_WIDTH, INK);
    return paper;
}

} // namespace nl
