/*
 * Builds Item::LIST, the constant table of totems, outfits and mementos, out of three helpers that
 * each turn a row of plain arguments into one Item. A helper fixes the item type and the order in
 * which skill ids are packed into the single skills field, so the rows supply only text and enum
 * values. The list is filled during dynamic initialisation, so code that runs before main in
 * another source file must not count on it. Ids tie rows to other data: the totem ids are also the
 * keys of Potion::RECIPES, and saves store items by id, so renaming an id strands older saves.
 */
#include "code/data/Character.h"
#include "code/data/Item.h"

namespace nl {

namespace {

using enum Sentiment;
using enum Form;

using Wearers = std::vector<std::string_view>;
using Pair = std::array<std::string, 2>;

// These six names let the rows give a bare flavour in their fifth column, as the using enum lines
// do for forms and sentiments. They stand in three opposed pairs, with the negative end first, and
// the pairs follow the three statmod axes in Potion::FLAVOURS: Weird adds 1 on axis 0 towards
// Abstract, and Familiar takes 1 off it towards Real. Being constexpr, they have their values
// before the list is built.
constexpr Flavour REAL = Flavour::REAL;
constexpr Flavour ABSTRACT = Flavour::ABSTRACT;
constexpr Flavour TOUGH = Flavour::TOUGH;
constexpr Flavour FEELING = Flavour::FEELING;
constexpr Flavour GRAVE = Flavour::GRAVE;
constexpr Flavour JOLLY = Flavour::JOLLY;

// A totem carries five skill ids: the Mind pair, the Heart pair and the boon. PUP01, for example,
// gets INVERT and DMG+20% for Mind, DMG-10% twice for Heart, and then WP+5. A species with a
// single form names it twice, as MODESTOAT does with BEAST, because a form left out of the array
// would become whatever has the value zero. Wearers holds views and not copies, so the names in it
// must outlive the list. PUP01 is the one totem that names a wearer; the others pass an empty
// vector.
Item totem(std::string id, std::string name, std::array<Form, 2> forms, Sentiment sentiment, Flavour flavour,
           const Pair& mind, const Pair& heart, const std::string& boon, std::string help, Wearers wearers = {}) {
    // Position alone tells the skills apart: 0 and 1 are Mind, 2 and 3 are Heart, and 4 is the
    // boon. A change to this order would still compile, since all five are plain strings, but
    // would hand Heart effects to Mind. Designated initialisers must also follow the order in
    // which Item declares its members, here and in the two helpers below. A totem sets no
    // iconSuffix, so that keeps its default.
    return {.id = std::move(id),
            .name = std::move(name),
            .type = Item::TYPE_TOTEM,
            .restrict = std::move(wearers),
            .forms = forms,
            .sentiment = sentiment,
            .flavour = flavour,
            .skills = {mind[0], mind[1], heart[0], heart[1], boon},
            .desc = std::move(help)};
}

// An outfit has two skill ids, with the boon first and the drawback second, whereas a totem keeps
// its boon last. All six arguments are text, so two swapped columns in a row still compile; the
// headings in the table are the guide. HEROPANTS, for instance, comes out with the icon suffix
// cvnof0 and the skills EMPTYHED and IMPRSNBL. CCVNTUNIC has the same two skills, so a skill pair
// does not identify an outfit.
Item outfit(std::string id, std::string name, std::string icon, const std::string& boon, const std::string& drawback,
            std::string help) {
    // The members that an outfit has no argument for, namely restrict, forms, sentiment and
    // flavour, stay at Item's defaults. Code that reads them should look at the type first.
    return {.id = std::move(id),
            .name = std::move(name),
            .type = Item::TYPE_OUTFIT,
            .iconSuffix = std::move(icon),
            .skills = {boon, drawback},
            .desc = std::move(help)};
}

// A memento must have its wearers spelled out, as there is no default here. Bliss Crystal names
// two characters and every other row names one. Icon suffixes may repeat (crystal2 serves three
// crystals), and so may spells: HCVNMEM1, ENKIMEM2 and DOGGLES all cast SPELLBLS. Where id and
// spell read alike, as in INVSLEEP, they are still separate arguments, one for the item and one
// for its skill.
Item memento(std::string id, std::string name, Wearers wearers, std::string icon, const std::string& spell,
             std::string help) {
    // The spell is the only skill and sits at position 0, where a totem has its first Mind skill
    // and an outfit its boon. What skills[0] means therefore depends on the type.
    return {.id = std::move(id),
            .name = std::move(name),
            .type = Item::TYPE_MEMENTO,
            .restrict = std::move(wearers),
            .iconSuffix = std::move(icon),
            .skills = {spell},
            .desc = std::move(help)};
}

} // namespace

// clang-format off
const std::vector<Item> Item::LIST{
    //    id              name           forms               sentiment    flavour   Mind pair               Heart pair               boon
    totem("PUP01",        "PUP Mk I",    {BEAST, CONSTRUCT}, APATHY,      TOUGH,    {"INVERT", "DMG+20%"},  {"DMG-10%", "DMG-10%"},  "WP+5",
          "Meraeadyth's robot, built to have her feelings for her. It works best when she is calm.", {Character::MERAEADYTH}),
    totem("MONSTER",      "Monster",     {DRAGON, ARCANE},   DESTRUCTION, REAL,     {"DMG+20%", "EMOD+"},   {"DMG-10%", "DMG-40%"},  "WP+5",
          "The one from under the bed. A strong summon, and a fine shield if you react in time."),
    totem("PHANTOMARE",   "Phantomare",  {BEAST, AMORPH},    FEAR,        ABSTRACT, {"EMOD+", "DMG+20%"},   {"DMG-20%", "DMG-20%"},  "WP+5",
          "A bad dream on four hooves. It excites whatever it is sent at, and guards you well."),
    totem("LEAFISH",      "Leafish",     {FISH, PLANT},      CREATION,    REAL,     {"RUNE_R", "DMG+20%"},  {"RUNE_R", "DMG-20%"},   "WP+5",
          "A fish of leaves that worries it is only one of many. It makes its wearer more Real."),
    totem("FUNGOBLIN",    "Fungoblin",   {SPRITE, PLANT},    CREATION,    JOLLY,    {"MANUAL", "DMG+40%"},  {"RUNE_J", "DMG-20%"},   "WP+5",
          "A joke that grew in the dark. A very strong summon, but it misses unless you react."),
    totem("RABBISH",      "Rabbish",     {BEAST, PLANT},     CREATION,    FEELING,  {"RUNE_F", "DMG+20%"},  {"RUNE_F", "DMG-20%"},   "FEL+5",
          "Half rabbit, half radish, and longing to be picked. It makes its wearer more Feeling."),
    totem("COCONOCT",     "Coconoct",    {PLANT, UNDEAD},    FEAR,        GRAVE,    {"RUNE_G", "DMG+20%"},  {"RUNE_G", "DMG-20%"},   "FER+5",
          "The thing that goes thud in the night. It makes its wearer more Grave."),
    totem("MODESTOAT",    "Modestoat",   {BEAST, BEAST},     FEAR,        FEELING,  {"DMG+20%", "EMOD+"},   {"RUNE_F", "DMG-20%"},   "WP+5",
          "A stoat that would rather you didn't look. It is a stronger summon than it will admit."),
    totem("GRUUL",        "Gruul",       {BEAST, BEAST},     COURAGE,     TOUGH,    {"DMG+20%", "EMOD+"},   {"RUNE_T", "DMG-20%"},   "FRMBST+5",
          "A growl that somebody swallowed. A strong summon; on the Heart it makes you Tougher."),
    totem("CELESTYKE",    "Celestwirl",  {SPRITE, SPRITE},   BLISS,       JOLLY,    {"INVERT", "EMOD-"},    {"DMG-20%", "DMG-20%"},  "WP+5",
          "A dance that nobody got up for. The calmer you are, the better it spins."),
    totem("FLOWL",        "Flowl",       {AVIAN, PLANT},     CREATION,    ABSTRACT, {"RUNE_A", "SHIFT_A"},  {"RUNE_A", "DMG-20%"},   "WP+5",
          "An owl in bloom, full of advice that went unasked for. It makes its wearer more Abstract."),
    totem("LAVENDEER",    "Lavendeer",   {BEAST, PLANT},     SORROW,      FEELING,  {"DMG+20%", "SHIFT_F"}, {"DMG-20%", "GUARDSRW"}, "FEL+5",
          "It smells of someone you miss. A strong summon, and a gentle shield against Sorrow."),
    totem("CANTRAMP",     "Cantramp",    {ARCANE, ARCANE},   SORROW,      ABSTRACT, {"MANUAL", "DMG+40%"},  {"RUNE_A", "DMG-20%"},   "ABS+5",
          "A stray spell, quite sure that it can't. It can, very well, but it misses unless you react."),
    totem("ANXARK",       "Anxark",      {FISH, UNDEAD},     FEAR,        ABSTRACT, {"DMG+10%", "DMG+10%"}, {"DMG-10%", "DMG-10%"},  "WP+5",
          "A secret that had to keep swimming. Once told, it is a modest help on Mind or Heart."),
    totem("MISFITOUCANT", "Misfitucant", {AVIAN, FISH},      SORROW,      ABSTRACT, {"DMG+10%", "DMG+10%"}, {"DMG-10%", "DMG-10%"},  "WP+5",
          "Not quite a bird and not quite a fish. It turns out to fit on either Mind or Heart."),

    //     id            name                icon        boon          drawback
    outfit("HEROPANTS",  "Powerful Pants",   "cvnof0",   "EMPTYHED",   "IMPRSNBL",   "The bigger the trousers, the mightier the hero. Stronger Bliss, but your runes sway easily."),
    outfit("ENKIOUTFIT", "Mhandisi Garment", "enkof1",   "DREAMER",    "NEUROTIC",   "A dream-mender's robe, hung with spools. Stronger summons, but you are quickly excited."),
    outfit("CCVNTUNIC",  "Loose Shirt",      "cvnof1",   "EMPTYHED",   "IMPRSNBL",   "Lilanea cut it to be grown into. Stronger Bliss, but your runes sway easily."),
    outfit("PUPPYSHIRT", "Puppy Shirt",      "cvnof2",   "INFLUENCE1", "IMPRSNBL",   "Roomy enough for a boy and a god. You are more Abstract and Grave, and easily swayed."),
    outfit("CDGNTUNIC",  "Emerald Tunic",    "dgnof1",   "DREAMER",    "NEUROTIC",   "It has a pocket for every disaster. Stronger summons, but you are quickly excited."),
    outfit("OfMERRY1",   "Inventing Coat",   "mdyof1",   "ALCHEMIST",  "RDST-",      "Each scorch mark was a result. Potions work twice as well, but Destruction stings more."),
    outfit("OfSYLVIA",   "Shaman's Robe",    "sylof1",   "CALM",       "STOIC",      "The moss came with it. You are hard to excite, and no mood takes hold."),
    outfit("CHERUBU",    "Cherub Uniform",   "cherubof", "ASPIRING",   "PROFESNL",   "White, gold and impossible to keep clean. Stronger Creation, weaker Sorrow."),
    outfit("OfEMEELAT",  "Violet Skirt",     "emlof1",   "CONNECT",    "DISCONNECT", "Hemmed exactly. Summons of your own sentiment are doubled, and all others halved."),

    //      id           name                 wearers                               icon         spell
    memento("HCVNMEM1",  "Bliss Crystal",     {Character::CORVIN, Character::ENKI}, "crystal2",  "SPELLBLS",  "A gem of legend, and very like a marble from under the bed. Casts Ecstasy."),
    memento("HCVNMEM2",  "Gold Crystal",      {Character::CORVIN},                  "crystal2",  "CHEERUP",   "Forged in the sun, or possibly a boiled sweet. Casts Cheer up!"),
    memento("HCVNMEM3",  "Red Crystal",       {Character::CORVIN},                  "crystal0",  "BRAVERY",   "The heart of a volcano, with four holes for sewing it on. Casts Bravery."),
    memento("HCVNMEM4",  "Light Crystal",     {Character::CORVIN},                  "crystal2",  "PEACE",     "It glows just like the lamp left on in the hall. Casts Peace."),
    memento("ENKIMEM1",  "Captain's Badge",   {Character::ENKI},                    "capbadge",  "ENTHUSE",   "A jar lid, awarded by Corvin and worn with enormous pride. Casts Enthuse."),
    memento("ENKIMEM2",  "Tribal Mask",       {Character::ENKI},                    "tmask",     "SPELLBLS",  "Mhandisi wear these to work in dreams. Enki carved the grin wider. Casts Ecstasy."),
    memento("ROHOPH",    "Rohoph",            {Character::CORVIN},                  "rohoph",    "HEAL",      "The weaver of Bliss, lodging in Corvin. He objects to being called equipment. Casts Heal."),
    memento("DOGGLES",   "Doggles",           {Character::CORVIN},                  "doggles",   "SPELLBLS",  "Goggles for seeing the world as a dog would: wonderful, all of it. Casts Ecstasy."),
    memento("MHELPMEM",  "Stick",             {Character::CORVIN},                  "stick",     "HELP",      "The best stick. Hold out one end and a friend can take the other. Casts Help."),
    memento("MHANSASH",  "Mhandisi Sash",     {Character::DEUGAN},                  "mhansash",  "FRET",      "A present from Enki, worn thin at the corner that Deugan twists. Casts Fret."),
    memento("SYLVAM",    "Sylvia's Talisman", {Character::DEUGAN},                  "sylvam",    "RELAX",     "It has no powers. Sylvia says to hold it and breathe out, and she is right. Casts Relax."),
    memento("NATNCL",    "Nature Necklace",   {Character::MERAEADYTH},              "natncl",    "YEARN",     "Seeds on a string. Meraeadyth keeps it purely as a sample, next to her heart. Casts Yearn."),
    memento("SYLVACC",   "Berry Chain",       {Character::SYLVIA},                  "sylvacc",   "VERDVIT",   "One berry for every summer. It goes round several times. Casts Verdant Vitality."),
    memento("INVSLEEP",  "DREAM Cartridge",   {Character::MERAEADYTH},              "invdream",  "INVSLEEP",  "Drowsiness, under pressure. Do not sniff the nozzle. Casts Dream Gas."),
    memento("INVFLAME",  "FLAME Cartridge",   {Character::MERAEADYTH},              "invflame",  "INVFLAME",  "Meraeadyth never loses her temper. She knows just where it is. Casts Incendiary."),
    memento("INVREASON", "REASON Cartridge",  {Character::MERAEADYTH},              "invreason", "INVREASON", "Forty sound arguments, delivered all at once. Casts Reason."),
    memento("BLUEHOOD",  "Blue Hood",         {Character::EMEELA},                  "bluehood",  "DIFFERENCE", "A doorway that Emeela can take with her. Casts Difference."),
    memento("SAPPHIRE",  "Sapphire",          {Character::EMEELA},                  "sapphire",  "CARE",      "Her mother could not find the words, and gave her this instead. Casts Care."),
};
// clang-format on

} // namespace nl
