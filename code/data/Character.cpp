/*
 * Holds the cast as one constant table and turns its rows into combat records. Lookups go from an
 * id to a row and from an index to a variation, each giving null when nothing matches. toStats
 * then clones the row's template and lays the chosen variation's equipment and arsenal over it.
 * The pointers handed out lead into the table itself, so they stay valid while the program runs
 * and must not be freed.
 */
#include "code/data/Character.h"

#include "code/data/Gambit.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace nl {

namespace {

using enum Sentiment;
using enum GambitTarget;

constexpr std::string_view HIGH = Variation::VOICE_HIGH;
constexpr std::string_view MID = Variation::VOICE_MID;
constexpr std::string_view LOW = Variation::VOICE_LOW;
constexpr std::string_view GOD = Variation::VOICE_GOD;

// Builds a row's template with an empty name, which toStats fills in from the row. The life type
// stays ALIVE unless given, and only the "god" row gives another: the remaining rows of race
// "Deity" are ALIVE in combat, since race and life type are independent.
Stats nature(Sentiment sentiment, int willpower, std::string_view runes, int sensitivity,
             LifeType lifeType = LifeType::ALIVE) {
    return {"", sentiment, willpower, runes, sensitivity, lifeType};
}

// clang-format off
Arsenal steeleArsenal() {
    // Only the "Ruffian" variation of "steele" carries this; his "Base" has an empty arsenal.
    return makeArsenal({
        {.skill = "conv:plot_vssteele", .tt = TT_NOBODY, .appears = true},
        {.skill = "SPELLDST",           .tt = TT_SINGLE},
    });
}

Arsenal evilGodArsenal() {
    // EVILCHARGE is listed twice because only the entry with counter 5 carries the "boss_warning"
    // comment. The last entry is the one without a counter.
    return makeArsenal({
        {.skill = "TWISTLOVE",  .tt = TT_ALL_P, .counter = 8, .counterReset = true},
        {.skill = "EVILLAUGH",  .tt = TT_SELF,  .counter = 7},
        {.skill = "EVILCHARGE", .tt = TT_SELF,  .counter = 6},
        {.skill = "EVILCHARGE", .tt = TT_SELF,  .counter = 5, .comment = "boss_warning"},
        {.skill = "CRITICISE",  .tt = TT_ALL_P},
    });
}

} // namespace

// A variation is known by its place in its row, not by its title: "rohoph" has two called
// "Deity?", at 1 and 2, which differ in their puppet. Adding one anywhere but at the end renumbers
// those after it, and every CastRef that names them. Equipment follows the order of Slot, with the
// slots left out at the end empty: Corvin's "Hero" has no totems, HEROPANTS as attire and a single
// memento. The table is built at program start, so static initialisers in other source files must
// not count on it being ready.
const std::vector<Character> Character::LIST{
    // id          name          race             voice     stress    sentiment, willpower, runes, sensitivity
    {"corvin",     "Corvin",     "Bold/Mhandisi", 0xA87D47, 0x6A98D3, nature(BLISS, 60, "RfJ", 30), {
        {.title = "Base",      .voice = MID,  .equip = {"LEAFISH", "LEAFISH"}},
        {.title = "Hero",      .voice = MID,  .equip = {"", "", "HEROPANTS", "HCVNMEM1"}, .hpmod = 40},
        {.title = "Youngling", .voice = HIGH, .equip = {"", "", "CCVNTUNIC", "DOGGLES", "MHELPMEM"}, .altModel = "corvin_child"},
        {.title = "Teen",      .voice = MID,  .equip = {"", "", "PUPPYSHIRT", "ROHOPH", "DOGGLES", "MHELPMEM"}}}},
    {"deugan",     "Deugan",     "Bold",          0x5E8646, 0xC8664C, nature(FEAR, 60, "axg", 60), {
        {.title = "Base",      .voice = LOW},
        {.title = "Youngling", .voice = HIGH, .equip = {"", "", "CDGNTUNIC", "MHANSASH"}, .altModel = "deugan_child"},
        {.title = "Teen",      .voice = LOW,  .equip = {"COCONOCT", "COCONOCT", "CDGNTUNIC", "SYLVAM", "MHANSASH"}}}},
    {"emeela",     "Emeela",     "Meek",          0x56B7FB, 0xA793D0, nature(SORROW, 60, "AFG", 60), {
        {.title = "Teen",      .voice = HIGH, .equip = {"", "", "OfEMEELAT", "SAPPHIRE"}},
        {.title = "Hooded",    .voice = HIGH, .equip = {"", "", "OfEMEELAT", "BLUEHOOD", "SAPPHIRE"}}}},
    {"elwyen",     "Elwyen",     "Bold",          0x4473CE, 0xFD5451, nature(COURAGE, 80, "xTJ", 30), {
        {.title = "Siren",     .voice = HIGH},
        {.title = "Teen",      .voice = HIGH}}},
    {"steele",     "Steele",     "Bold",          0x625956, 0x857990, nature(DESTRUCTION, 130, "RTx", 40), {
        {.title = "Base",      .voice = LOW},
        {.title = "Ruffian",   .voice = MID,  .altModel = "steele_child", .arsenal = steeleArsenal()}}},
    {"enki",       "Enki",       "Mhandisi",      0x7B9C7F, 0xEB7663, nature(BLISS, 200, "AFJ", 60), {
        {.title = "Dreamer",   .voice = LOW,  .equip = {"", "", "ENKIOUTFIT", "ENKIMEM2"}}}},
    {"meraeadyth", "Meraeadyth", "Bold",          0xB05168, 0x32977E, nature(CREATION, 80, "xTg", 30), {
        {.title = "Inventor",  .voice = MID,  .equip = {"PUP01", "PUP01", "OfMERRY1", "INVSLEEP", "INVFLAME"}},
        {.title = "Cherub",    .voice = MID,  .equip = {"PUP01", "PUP01", "CHERUBU", "INVSLEEP", "INVFLAME", "INVREASON"}}}},
    {"rohoph",     "Rohoph",     "Deity",         0xFFFFFF, 0xFFFFFF, nature(BLISS, 200, "AxG", 50), {
        {.title = "Deity",     .voice = GOD},
        {.title = "Deity?",    .voice = GOD,  .altModel = "corvin_child"},
        {.title = "Deity?",    .voice = GOD,  .altModel = "corvin"}}},
    {"moric",      "Morric",     "Deity",         0x8BEC5A, 0x8BEC5A, nature(CREATION, 200, "AFG", 50),    {{"Deity", GOD}}},
    {"qualna",     "Qualna",     "Deity",         0x61FFB5, 0x61FFB5, nature(FEAR, 200, "ATG", 50),        {{"Deity", GOD}}},
    {"ghraafuar",  "Ghraafuar",  "Deity",         0xFFA261, 0xFFA261, nature(COURAGE, 200, "ATJ", 50),     {{"Deity", GOD}}},
    {"belseuim",   "Belseuim",   "Deity",         0x5DB4FF, 0x5DB4FF, nature(SORROW, 200, "AFG", 50),      {{"Deity", GOD}}},
    {"maka",       "Maka",       "Deity",         0xFFFD75, 0xFFFD75, nature(DESTRUCTION, 200, "Axx", 50), {{"Deity", GOD}}},
    {"god",        "Evil God",   "Deity",         0xFF8B72, 0xFF8B72, nature(DESTRUCTION, 1200, "xxG", 30, LifeType::DEITY), {
        {.title = "Evil God",  .voice = GOD,  .arsenal = evilGodArsenal()}}},
    {"lilanea",    "Lilanea",    "Bold",          0x7F5E44, 0x338E38, nature(BLISS, 200, "RFJ", 50),       {{"Tailor", HIGH}}},
    {"derek",      "Derek",      "Bold",          0x3F2218, 0xB1463A, nature(FEAR, 200, "RTx", 50),        {{"Blacksmith", LOW}}},
    {"dhor",       "Berdanre",   "Bold",          0xCE5B44, 0x4292A3, nature(DESTRUCTION, 200, "xTx", 50), {{"Invalid", LOW}}},
    {"sylvia",     "Sylvia",     "Bold",          0x939B17, 0xAD7557, nature(CREATION, 200, "RxG", 20), {
        {.title = "Shaman",    .voice = MID,  .equip = {"", "", "OfSYLVIA", "SYLVACC"}}}},
    {"ola",        "Ola",        "Bold",          0x363636, 0xAD7557, nature(CREATION, 200, "AxG", 20),    {{"Monk", LOW}}},
    {"collie",     "Collie",     "Bold",          0xE0665D, 0x329CC8, nature(COURAGE, 90, "RxJ", 50), {
        {.title = "Cherub",    .voice = HIGH, .equip = {"", "", "CHERUBU"}},
        {.title = "Teacher",   .voice = HIGH, .equip = {"", "", "CHERUBU"}}}},
    {"llefain",    "Llefain",    "Meek",          0x5CA193, 0xAA6875, nature(SORROW, 200, "xFG", 50),      {{"Mother", MID}}},
    {"npc",        "NPC",        "Mixed",         0x523D2A, 0x558FC3, std::nullopt, {
        {"Young Man", MID}, {"Young Woman", HIGH}, {"Middle-Aged Man", LOW}, {"Middle-Aged Woman", MID},
        {"Old Man", LOW}, {"Old Woman", HIGH}, {"Cherub", HIGH}, {"Lorelady", MID},
        {"Boy", HIGH}, {"Girl", HIGH}, {"Cherub 2", HIGH}}},
};
// clang-format on

const Character* Character::find(std::string_view id) {
    // The match is on the id, which can differ from the name shown: "dhor" finds the row named
    // "Berdanre". Were an id repeated, the first row would win.
    const auto row = std::ranges::find(LIST, id, &Character::id);
    return row == LIST.end() ? nullptr : &*row;
}

const Variation* Character::findVariation(const CastRef& cast) {
    const Character* row = find(cast.id);
    // An unknown id and an index outside the row both end as null, so a caller cannot tell them
    // apart here.
    return row ? row->variation(cast.variation) : nullptr;
}

const Variation* Character::variation(int index) const {
    // ssize is signed, so the comparison with an int works as expected, and a negative index is
    // turned away before the cast could make it huge. A row of three variations accepts 0 to 2.
    return index >= 0 && index < std::ssize(variations) ? &variations[static_cast<std::size_t>(index)] : nullptr;
}

StatsPtr Character::toStats(int variationIndex) const {
    const Variation* chosen = variation(variationIndex);
    // Only a bad index is logged. A row without a template, such as "npc", is an expected case and
    // gives null silently.
    if (!chosen) {
        Log::warn("{} has no variation {}", id, variationIndex);
    }
    if (!stats || !chosen) {
        return nullptr;
    }
    // Cloning keeps the table's template untouched, so each call gives a record that can be
    // changed on its own.
    StatsPtr record = stats->clone();
    record->_name = name;
    // Keeps the way back to the variation through findVariation. Its hpmod and runesMod are not
    // written into the record here, so they have to be reached by that reference.
    record->character = {id, variationIndex};
    record->equip = chosen->equip;
    record->arsenal = chosen->arsenal;
    return record;
}

} // namespace nl
