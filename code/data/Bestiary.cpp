/*
 * Keeps one fixed record for each monster species and hands out copies of them by totem id. The
 * table is filled once, during static initialisation, with species building each row.
 * Bestiary::totem finds the row, clones it and adjusts the clone, so the shared rows stay as they
 * were built however many copies are asked for. Being a paragon enters in two separate ways: the
 * caller's flag affects HP and name, while the id decides the special trait.
 */
#include "code/data/Bestiary.h"

#include <algorithm>

namespace nl {

namespace {

using enum Sentiment;

// Multiplies the clone's baseHP when the caller asks for a paragon.
constexpr int PARAGON_RAPPORT_FACTOR = 4;

// Builds one table row. The id becomes totemRef, which Bestiary::totem searches by, so it has to
// be unique: of two equal ids only the first would be found. The puppet becomes the cast id, in
// variation 0. The gambit list may be empty, as it is for PUP01.
Stats species(std::string id, std::string name, Sentiment sentiment, int rapport, std::string_view runes,
              int sensitivity, std::string puppet, std::initializer_list<Gambit> gambits) {
    // The name is moved out of its parameter here, as puppet and id are below, so none of the
    // three may be read again after its move.
    Stats row(std::move(name), sentiment, rapport, runes, sensitivity);
    // Set afterwards, because a record built with a cast reference reads tables that may not exist yet.
    row.character = {std::move(puppet), 0};
    row.totemRef = std::move(id);
    // The arsenal is built within this call, while the initializer list that gambits refers to is
    // still alive.
    row.arsenal = makeArsenal(gambits);
    return row;
}

} // namespace

// clang-format off
const std::vector<Stats> Bestiary::MONSTERS{
    //      id              name           sentiment    rapport runes  sens. puppet
    species("MONSTER",      "Monster",     DESTRUCTION, 100,    "rTx", 30,   "monster", {
        {.skill = "PAIN",       .tt = TT_SINGLE}}),
    species("PHANTOMARE",   "Phantomare",  FEAR,        80,     "axG", 60,   "phantomare", {
        {.skill = "SPOOK",      .tt = TT_SINGLE}}),
    species("LEAFISH",      "Leafish",     CREATION,    60,     "rxj", 50,   "leafish", {
        {.skill = "INSIG",      .tt = TT_SINGLE, .random = 1.0 / 2},
        {.skill = "SPELLCRN",   .tt = TT_SINGLE}}),
    species("FUNGOBLIN",    "Fungoblin",   CREATION,    60,     "rtj", 50,   "fungoblin", {
        {.skill = "POISON",     .tt = TT_SINGLE, .random = 1.0 / 2},
        {.skill = "SPELLCRN",   .tt = TT_SINGLE}}),
    species("RABBISH",      "Rabbish",     CREATION,    60,     "rFJ", 50,   "rabbish", {
        {.skill = "CUTE",       .tt = TT_SINGLE, .random = 1.0 / 2},
        {.skill = "TASTY",      .tt = TT_SINGLE}}),
    species("COCONOCT",     "Coconoct",    FEAR,        60,     "xxG", 50,   "coconoct", {
        {.skill = "SPOOK",      .tt = TT_SINGLE}}),
    species("ANXARK",       "Anxark",      FEAR,        1000,   "AFG", 60,   "anxark", {
        {.skill = "conv:plot_anxark", .tt = TT_NOBODY, .appears = true},
        {.skill = "combo:ANXWAVE",    .tt = TT_ALL_P},
        {.skill = "FEED",             .tt = "deugan"}}),
    species("PUP01",        "PUP Mk I",    APATHY,      800,    "xxx", 60,   "pup", {}),
    species("MODESTOAT",    "Modestoat",   FEAR,        60,     "RFx", 70,   "modestoat", {
        {.skill = "CUTE",       .tt = TT_SINGLE, .random = 1.0 / 4},
        {.skill = "FRET",       .tt = TT_SINGLE}}),
    species("GRUUL",        "Gruul",       COURAGE,     60,     "RTj", 40,   "gruul", {
        {.skill = "combo:BEBEAST2", .tt = TT_SINGLE, .runes = "my - Ff -", .mindMon = "GRUUL",
         .combo = std::make_shared<const Gambit>(Gambit{.skill = "BEBEAST1", .tt = TT_SELF})},
        {.skill = "SPELLCRG",   .tt = TT_SINGLE}}),
    species("CELESTYKE",    "Celestwirl",  BLISS,       60,     "AxJ", 0,    "celestyke", {
        {.skill = "PEACE",      .tt = TT_ALLY,   .random = 1.0 / 3},
        {.skill = "ZEN",        .tt = TT_SINGLE}}),
    species("FLOWL",        "Flowl",       CREATION,    90,     "Axx", 30,   "flowl", {
        {.skill = "WISDOM",     .tt = TT_SINGLE}}),
    species("LAVENDEER",    "Lavendeer",   SORROW,      70,     "rFg", 62,   "lavendeer", {
        {.skill = "LAVAROMA",   .tt = TT_ALL_P,  .random = 1.0 / 3},
        {.skill = "DIFFERENCE", .tt = TT_SINGLE, .random = 1.0 / 3},
        {.skill = "SPELLSRW",   .tt = TT_SINGLE}}),
    species("CANTRAMP",     "Cantramp",    SORROW,      30,     "AFg", 100,  "cantramp", {
        {.skill = "REJECTION",  .tt = TT_SINGLE}}),
    species("MISFITOUCANT", "Misfitucant", SORROW,      1000,   "AFx", 50,   "misfitoucant", {
        {.skill = "combo:SUPPRESS", .tt = TT_SELF, .runes = "my - Ttx -"},
        {.skill = "END",        .tt = TT_SINGLE, .threshold = "my e = 1"},
        {.skill = "REJECTION2", .tt = TT_ALL_P,  .runes = "my A - -"},
        {.skill = "SPELLSRW",   .tt = TT_SINGLE}}),
};
// clang-format on

StatsPtr Bestiary::totem(std::string_view totemId, bool paragon) {
    // The id is reduced by Stats::monID before the search, so it need not equal a row's totemRef
    // as it stands. The full id is needed again below for the paragon test.
    const auto row = std::ranges::find(MONSTERS, Stats::monID(totemId), &Stats::totemRef);
    // An id that matches no species gives null, so callers have to check the result.
    if (row == MONSTERS.end()) {
        return nullptr;
    }
    // Everything from here on changes the clone. The rows are const and shared, and a change to
    // one would show in every later copy.
    StatsPtr record = row->clone();
    if (paragon) {
        // A record with a baseHP of 60 leaves with 240. It keeps its species name, unlike one
        // asked for without the flag.
        record->baseHP *= PARAGON_RAPPORT_FACTOR;
    } else {
        // Replaces the species name, so records made this way cannot be told apart by _name;
        // totemRef is not changed here.
        record->_name = "SUMMONED";
    }
    // This goes by the id and not by the paragon argument. A paragon id passed with the flag off
    // therefore gives a record named "SUMMONED" that has the special but not the multiplied HP,
    // and the flag with an ordinary id gives the HP without the special.
    if (Stats::isParagonID(totemId)) {
        record->special.insert(Special::PARAGON);
    }
    return record;
}

} // namespace nl
