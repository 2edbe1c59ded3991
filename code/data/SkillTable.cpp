/*
 * Builds Skill::LIST, the constant list in which Skill::find looks up an id. Each row goes through
 * one of two helpers, passive for what is worn or earned and spell for what is cast, and both hand
 * their arguments to the Skill constructor. The rows only hold numbers and texts; Stats and
 * Casting put them to work. The list is filled while globals are initialised, so the initialiser
 * of a global in another source file cannot count on it. Once built it does not change, so a
 * pointer from Skill::find stays good while the program runs.
 */
#include "code/data/Skill.h"

namespace nl {

namespace {

using enum Sentiment;
using enum Form;

// A Runes value holds one number per axis in a fixed order: Abstract against Real, Feeling against
// Tough, Jolly against Grave. The first name of each pair is the positive end, so {1, 0, 0} is one
// step towards Abstract. Stats::changeRunes adds such values axis by axis, so a row with a swapped
// position or sign still compiles but moves the wrong rune. The constants are constexpr and
// therefore ready before the list, which is built at run time, reads them.
constexpr Runes TO_ABSTRACT{1, 0, 0};
// Real is the negative end of the first axis, so this undoes one TO_ABSTRACT. A wearer whose first
// rune is 0 and who wears both RUNE_A and RUNE_R ends at 0 + 1 - 1 = 0. RUNE_A worn with
// INFLUENCE1, whose change is {1, 0, -1}, takes {0, 0, 0} to {2, 0, -1}. These sums are not
// limited one by one; Stats::applyShifts brings the total into range at the end.
constexpr Runes TO_REAL{-1, 0, 0};
// The same constant serves two properties that last differently. As runesMod, in RUNE_F, it is
// added afresh to the base runes at each recalculation, so it goes when the item is taken off. As
// statmod, in SHIFT_F or CUTE, it is meant for the target of a cast, and Stats keeps such shifts
// in a field of its own that recalculation does not reset. Choosing the wrong property would move
// the wearer's runes in place of the target's, or the reverse.
constexpr Runes TO_FEELING{0, 1, 0};
// Tough is the negative end of the second axis, and a stronger shift is a larger negative number:
// INVREASON and FIERCE use this single step, while both BEBEAST rows write Runes{0, -4, 0}. A row
// may ask for more steps than a target has left. When Stats applies its shifts it cuts them to
// what still fits between -MAX_RUNE and MAX_RUNE, so a target already at the Tough end stays there
// and no row has to allow for it.
constexpr Runes TO_TOUGH{0, -1, 0};
// Rows that need more than one step write the value out, as CHEERUP does with Runes{0, 0, 2}. The
// type name is needed because statmod is an optional: three bare numbers in braces would be taken
// as arguments for the optional, not for the Runes inside it. runesMod is a plain Runes and takes
// bare braces, as in INFLUENCE1. The optional also lets a missing shift be told from a shift of
// {0, 0, 0}.
constexpr Runes TO_JOLLY{0, 0, 1};
// One row can shift and do other things as well: CRITICISE combines this with a pow of 3 and an
// emod of 0.1. Designated initialisers have to follow the order in which SkillProperties declares
// its fields, so statmod stands after pow, heal and special and before emod, cure and stfx.
// Reordering the fields of that struct would therefore break rows here. Fields that a row leaves
// out keep the defaults of the struct.
constexpr Runes TO_GRAVE{0, 0, -1};

// Makes a row without sentiment or flavour. Stats::deriveFromWorn takes resist, immune, runesMod,
// special and empower from the passives of worn items, while Stats::deriveFromBoons takes just wp
// and empower from the boons of full integration. A new boon should keep to those two, because its
// other properties are not read on that path. dmgMod, emod, statmod, invert and guard do not enter
// the values that Stats derives. The help text repeats the numbers by hand, so a changed value
// needs its text changed too.
Skill passive(std::string id, std::string name, SkillProperties properties, std::string help) {
    // Sentiment::NONE is what Skill::fullname tests: it then returns the bare name and does not
    // ask for the rune of Flavour::NONE. Both NONE values are written with their enums, since the
    // bare name would not show which one is meant. The braces give the constructor its nine
    // arguments in its own order. Enums of different types cannot be swapped unnoticed, but id,
    // name, particles and help are all strings, and a mix-up among them compiles.
    return {std::move(id),         std::move(name), Sentiment::NONE, Flavour::NONE, Skill::PASSIVE, Skill::TT_ANY, "",
            std::move(properties), std::move(help)};
}

// Mementos, the six basic spells and the skills of foes all come through here, so a foe's skill
// carries no mark of its own in the result. An id has to be new to the whole list: Skill::find
// returns the first match, and a second row with the same id would not be reached through it.
// SUMMON_ID is taken as well, by the skills made from totems. A pfx may repeat, as in SPELLDST,
// PAIN and CRITICISE, which share one effect.
Skill spell(std::string id, std::string name, Sentiment sentiment, Flavour flavour, SkillTarget tt, std::string pfx,
            SkillProperties properties, std::string help) {
    // The type is fixed at MAGICAL, so summons (PHYSICAL) and potions (ITEM) do not come from here
    // and have no rows in the list. Putting the type in front of tt is the one difference in order
    // between the parameters and the constructor's arguments. The strings and properties arrive by
    // value, so moving them on spares a copy; each is moved once and must not be read afterwards.
    // The list still copies each finished row, because a vector built from braces copies its
    // elements.
    return {std::move(id),  std::move(name),       sentiment,      flavour, Skill::MAGICAL, tt,
            std::move(pfx), std::move(properties), std::move(help)};
}

// Gives the properties of a row that strengthens or weakens one sentiment, flavour or form.
// Changes are added to a factor that starts at 1; they do not multiply. A record of Sorrow has 1 +
// 0.2 for its own sentiment, so PROFESNL with -0.2 leaves it at 1, and a record of another
// sentiment at 0.8. SRW+5 as a boon would lift the former to 1.05. The default of 0.05 serves the
// 24 boon rows whose ids and help texts say 5, so another default would need those changed too.
template <typename Kind>
SkillProperties empowers(Kind kind, double change = 0.05) {
    // The type of kind picks the overload of empowerEntry, and with it the part of the
    // empowerments in which the place lies. In the list, ABSTRACT is found in Skill's own scope as
    // a Flavour, second in RUNE_FLAVOUR_ORDER, and yields FLAVOUR_OFFSET + 1; COURAGE is a
    // Sentiment and yields its own number. The inner braces make the Empowerment and the outer
    // ones the optional around it, so a row holds one empowerment at most. empowerEntry reads a
    // constexpr order, not the list, so it works while the list is still being built.
    return {.empower = {{Skill::empowerEntry(kind), change}}};
}

} // namespace

// clang-format off
const std::vector<Skill> Skill::LIST{
    // What totems do for a summon, or against a foe's skill.
    passive("DMG+10%",    "Intensify 10%",  {.dmgMod = 0.1},               "The summon builds 10% more rapport."),
    passive("DMG+20%",    "Intensify 20%",  {.dmgMod = 0.2},               "The summon builds 20% more rapport."),
    passive("DMG+30%",    "Intensify 30%",  {.dmgMod = 0.3},               "The summon builds 30% more rapport."),
    passive("DMG+40%",    "Intensify 40%",  {.dmgMod = 0.4},               "The summon builds 40% more rapport."),
    passive("DMG+50%",    "Intensify 50%",  {.dmgMod = 0.5},               "The summon builds 50% more rapport."),
    passive("DMG-10%",    "Dull 10%",       {.dmgMod = -0.1},              "A foe's sentimancy drains 10% less of your willpower."),
    passive("DMG-20%",    "Dull 20%",       {.dmgMod = -0.2},              "A foe's sentimancy drains 20% less of your willpower."),
    passive("DMG-30%",    "Dull 30%",       {.dmgMod = -0.3},              "A foe's sentimancy drains 30% less of your willpower."),
    passive("DMG-40%",    "Dull 40%",       {.dmgMod = -0.4},              "A foe's sentimancy drains 40% less of your willpower."),
    passive("DMG-50%",    "Dull 50%",       {.dmgMod = -0.5},              "A foe's sentimancy drains 50% less of your willpower."),
    passive("MANUAL",     "Manual Focus",   {.special = Special::MANACC},  "Its mind wanders. The summon misses unless you tap in time to react."),
    passive("EMOD+",      "Vexing",         {.emod = 0.1},                 "The summon gets on its target's nerves, raising its excitement by 10%."),
    passive("EMOD-",      "Placating",      {.emod = -0.1},                "The summon soothes its target, lowering its excitement by 10%."),
    passive("INVERT",     "Calm-Powered",   {.invert = Invert::USER},      "The calmer you are, the stronger the summon, instead of the other way round."),
    passive("RUNE_A",     "Fantastical",    {.runesMod = TO_ABSTRACT},     "Your head drifts into the clouds: one step more Abstract while worn."),
    passive("RUNE_R",     "Natural",        {.runesMod = TO_REAL},         "Your feet find the ground: one step more Real while worn."),
    passive("RUNE_F",     "Soft",           {.runesMod = TO_FEELING},      "Things get to you: one step more Feeling while worn."),
    passive("RUNE_T",     "Hard",           {.runesMod = TO_TOUGH},        "Things bounce off you: one step more Tough while worn."),
    passive("RUNE_G",     "Serious",        {.runesMod = TO_GRAVE},        "This is no laughing matter: one step more Grave while worn."),
    passive("RUNE_J",     "Silly",          {.runesMod = TO_JOLLY},        "This is a laughing matter: one step more Jolly while worn."),
    passive("SHIFT_A",    "Idea",           {.statmod = TO_ABSTRACT},      "Gives the target something to wonder about, shifting it one step towards Abstract."),
    passive("SHIFT_R",    "Ground",         {.statmod = TO_REAL},          "Brings the target down to earth, shifting it one step towards Real."),
    passive("SHIFT_F",    "Soften",         {.statmod = TO_FEELING},       "Finds the target's soft spot, shifting it one step towards Feeling."),
    passive("SHIFT_T",    "Harden",         {.statmod = TO_TOUGH},         "Thickens the target's skin, shifting it one step towards Tough."),
    passive("SHIFT_G",    "Cool",           {.statmod = TO_GRAVE},         "Sobers the target, shifting it one step towards Grave."),
    passive("SHIFT_J",    "Warm",           {.statmod = TO_JOLLY},         "Tickles the target, shifting it one step towards Jolly."),
    passive("GUARDSRW",   "Accept Sorrow",  {.guard = {{SORROW, 0.5}}},    "Let it in and it hurts less. A foe's Sorrow drains half as much willpower."),

    // Boons of full integration.
    passive("WP+5",       "Willpower+",     {.wp = 5},                     "You are a little more than you were. Raises your maximum willpower by 5."),
    passive("CRG+5",      "Courage+",       empowers(COURAGE),             "Your Courage summons and sentimancy are 5% stronger."),
    passive("FER+5",      "Fear+",          empowers(FEAR),                "Your Fear summons and sentimancy are 5% stronger."),
    passive("BLS+5",      "Bliss+",         empowers(BLISS),               "Your Bliss summons and sentimancy are 5% stronger."),
    passive("DST+5",      "Destruction+",   empowers(DESTRUCTION),         "Your Destruction summons and sentimancy are 5% stronger."),
    passive("CRN+5",      "Creation+",      empowers(CREATION),            "Your Creation summons and sentimancy are 5% stronger."),
    passive("SRW+5",      "Sorrow+",        empowers(SORROW),              "Your Sorrow summons and sentimancy are 5% stronger."),
    passive("ABS+5",      "Abstract+",      empowers(ABSTRACT),            "Your Abstract summons and sentimancy are 5% stronger."),
    passive("REL+5",      "Real+",          empowers(REAL),                "Your Real summons and sentimancy are 5% stronger."),
    passive("FEL+5",      "Feeling+",       empowers(FEELING),             "Your Feeling summons and sentimancy are 5% stronger."),
    passive("TUF+5",      "Tough+",         empowers(TOUGH),               "Your Tough summons and sentimancy are 5% stronger."),
    passive("JLY+5",      "Jolly+",         empowers(JOLLY),               "Your Jolly summons and sentimancy are 5% stronger."),
    passive("GRV+5",      "Grave+",         empowers(GRAVE),               "Your Grave summons and sentimancy are 5% stronger."),
    passive("FRMCNF+5",   "Conflict+",      empowers(WARRIOR),             "Your summons of Conflict form build 5% more rapport with miasmon."),
    passive("FRMDTH+5",   "Death+",         empowers(UNDEAD),              "Your summons of Death form build 5% more rapport with miasmon."),
    passive("FRMDRG+5",   "Draconic+",      empowers(DRAGON),              "Your summons of Draconic form build 5% more rapport with miasmon."),
    passive("FRMBST+5",   "Bestial+",       empowers(BEAST),               "Your summons of Bestial form build 5% more rapport with miasmon."),
    passive("FRMAVI+5",   "Avian+",         empowers(AVIAN),               "Your summons of Avian form build 5% more rapport with miasmon."),
    passive("FRMPLT+5",   "Plantoid+",      empowers(PLANT),               "Your summons of Plantoid form build 5% more rapport with miasmon."),
    passive("FRMFSH+5",   "Piscine+",       empowers(FISH),                "Your summons of Piscine form build 5% more rapport with miasmon."),
    passive("FRMBUG+5",   "Insectoid+",     empowers(INSECT),              "Your summons of Insectoid form build 5% more rapport with miasmon."),
    passive("FRMSPR+5",   "Sprite+",        empowers(SPRITE),              "Your summons of Sprite form build 5% more rapport with miasmon."),
    passive("FRMAMO+5",   "Amorphous+",     empowers(AMORPH),              "Your summons of Amorphous form build 5% more rapport with miasmon."),
    passive("FRMARC+5",   "Arcane+",        empowers(ARCANE),              "Your summons of Arcane form build 5% more rapport with miasmon."),
    passive("FRMCON+5",   "Construct+",     empowers(CONSTRUCT),           "Your summons of Construct form build 5% more rapport with miasmon."),

    // Boons and drawbacks of outfits.
    passive("CALM",       "Calm",           {.special = Special::CALM},           "You have seen worse. Sentimancy and potions meant to excite you do not."),
    passive("STOIC",      "Stoic",          {.special = Special::STOIC},          "No mood can take hold of you, not even a nice one."),
    passive("NEUROTIC",   "Neurotic",       {.special = Special::NEUROTIC},       "What if it all goes wrong? Your excitement rises twice as fast."),
    passive("DREAMER",    "Dreamer",        {.special = Special::DREAMER},        "You picture things clearly. Your summons are 25% stronger."),
    passive("ALCHEMIST",  "Alchemist",      {.special = Special::ALCHEMIST},      "You measure properly. Potions you drink restore, excite, calm and shift twice as much."),
    passive("ASPIRING",   "Aspiring",       empowers(CREATION, 0.2),              "You mean to make something of yourself. Your Creation is 20% stronger."),
    passive("PROFESNL",   "Professional",   empowers(SORROW, -0.2),               "No crying in uniform. Your Sorrow is 20% weaker."),
    passive("RCRN+",      "Outdoorsy",      {.resist = {{CREATION, 1}}},          "Nettles hold no terrors. You resist Creation one step better."),
    passive("RDST-",      "Frustrated",     {.resist = {{DESTRUCTION, -1}}},      "It ought to have worked. You resist Destruction one step worse."),
    passive("EMPTYHED",   "Empty-Headed",   empowers(BLISS, 0.5),                 "Plenty of room in there for joy. Your Bliss is 50% stronger."),
    passive("IMPRSNBL",   "Impressionable", {.special = Special::IMPRESSIONABLE}, "You believe whoever spoke last. Your runes are shifted twice as far."),
    passive("CONNECT",    "Connection",     {.special = Special::CONNECT},        "Summons that share your own sentiment are twice as strong."),
    passive("DISCONNECT", "Disconnection",  {.special = Special::DISCONNECT},     "Summons that do not share your own sentiment are half as strong."),
    passive("INFLUENCE1", "Influence",      {.runesMod = {1, 0, -1}},             "Sharing your head with a god rubs off: one step more Abstract and one more Grave."),

    // Spells of mementos.
    spell("ENTHUSE",    "Enthuse",          BLISS,       FEELING,  TT_ANY,        "enthuse",      {.emod = 0.5},
          "Isn't all this marvellous? Raises excitement by 50%."),
    spell("BRAVERY",    "Bravery",          COURAGE,     JOLLY,    TT_ANY,        "braveheal",    {.heal = 1, .emod = -0.5},
          "Chin up. Restores willpower and calms by 50%. A foe loses rapport."),
    spell("PEACE",      "Peace",            BLISS,       FEELING,  TT_ANY,        "ecstasy",      {.heal = 1, .emod = -0.5},
          "All is well. Restores willpower and calms by 50%. A foe loses rapport."),
    spell("MOODBLS",    "Serenity",         BLISS,       JOLLY,    TT_ANY,        "serenity",     {.stfx = {{BLISS, 1}}},
          "Brings a serene mood, in which Bliss is doubled and Destruction halved."),
    spell("CHEERUP",    "Cheer up!",        BLISS,       JOLLY,    TT_ANY,        "boost_yellow", {.statmod = Runes{0, 0, 2}},
          "For once, saying it works. Shifts the target two steps towards Jolly."),
    spell("HELP",       "Help",             BLISS,       FEELING,  TT_ONE_FRIEND, "help",         {.heal = 1, .targetsKOd = true, .revive = 1},
          "Fully revives an exhausted friend, or restores a little willpower."),
    spell("HEAL",       "Heal",             BLISS,       GRAVE,    TT_ALLY,       "heal",         {.heal = 4},
          "A god's own darning. Restores a great deal of willpower."),
    spell("RELAX",      "Relax",            SILENCE,     FEELING,  TT_SELF,       "relax",        {.emod = -0.6, .cure = {FEAR}},
          "Breathe out. Lowers your own excitement by 60% and ends anxiety."),
    spell("FRET",       "Fret",             FEAR,        GRAVE,    TT_ANY,        "fret",         {.pow = 0.5, .emod = 0.25},
          "A worry shared. Excites by 25%; builds some rapport, or drains a friend."),
    spell("CARE",       "Care",             SORROW,      FEELING,  TT_ANY,        "care",         {.pow = 0.5, .statmod = Runes{0, 2, 0}, .white = true},
          "Gives a little rapport or willpower, and shifts two steps towards Feeling."),
    spell("DIFFERENCE", "Difference",       SORROW,      ABSTRACT, TT_ONE_FOE,    "difference",   {.special = Special::DIFFERENCE},
          "Turns a foe's runes to the opposite of yours, but all its rapport is lost."),
    spell("EMPATHY",    "Empathy",          SORROW,      FEELING,  TT_SINGLE,     "empathy",      {.pow = 1, .special = Special::EMPATHY, .white = true},
          "I know. Builds rapport with a foe, or restores a friend's willpower."),
    spell("INVSLEEP",   "Dream Gas",        BLISS,       ABSTRACT, TT_ALL,        "dreamgas",     {.pow = 2, .emod = -0.2, .invert = Invert::BOTH},
          "Builds rapport with all foes and calms them. Strongest when all are calm."),
    spell("INVFLAME",   "Incendiary",       COURAGE,     TOUGH,    TT_ALL,        "rage",         {.pow = 2, .emod = 0.2, .invert = Invert::USER},
          "Builds rapport with all foes and excites them. Strongest when you are calm."),
    spell("INVREASON",  "Reason",           CREATION,    TOUGH,    TT_ALL,        "reason",       {.pow = 1, .statmod = TO_TOUGH, .invert = Invert::USER},
          "Builds rapport with all foes and Toughens them. Strongest when you are calm."),
    spell("YEARN",      "Yearn",            SORROW,      FEELING,  TT_ONE_FOE,    "yearn",        {.pow = 2},
          "Admit to missing something. Builds a lot of rapport with one foe."),
    spell("VERDVIT",    "Verdant Vitality", CREATION,    REAL,     TT_ALL_ALLIES, "overgrow",     {.heal = 1, .emod = -0.1, .invert = Invert::BOTH},
          "Restores the party's willpower and calms it. Strongest when all are calm."),

    // The six basic spells.
    spell("SPELLCRG",   "Rage",             COURAGE,     TOUGH,    TT_FOE,        "rage",         {.pow = 1},
          "A good honest roar. Builds rapport through Courage."),
    spell("SPELLFER",   "Horrify",          FEAR,        GRAVE,    TT_FOE,        "horrify",      {.pow = 1},
          "Show them what is under the bed. Builds rapport through Fear."),
    spell("SPELLBLS",   "Ecstasy",          BLISS,       JOLLY,    TT_FOE,        "ecstasy",      {.pow = 1},
          "The best day ever, all at once. Builds rapport through Bliss."),
    spell("SPELLDST",   "Hate",             DESTRUCTION, ABSTRACT, TT_FOE,        "hate",         {.pow = 1},
          "A wish to break something. Builds rapport through Destruction."),
    spell("SPELLCRN",   "Overgrow",         CREATION,    REAL,     TT_FOE,        "overgrow",     {.pow = 1},
          "Green things, everywhere, now. Builds rapport through Creation."),
    spell("SPELLSRW",   "Despair",          SORROW,      FEELING,  TT_FOE,        "despair",      {.pow = 1},
          "A long grey afternoon. Builds rapport through Sorrow."),

    // Skills of foes.
    spell("PAIN",       "Pain",             DESTRUCTION, REAL,     TT_ANY,        "hate",         {.pow = 1},
          "Every stubbed toe, remembered. Drains willpower."),
    spell("CRITICISE",  "Excoriate",        DESTRUCTION, GRAVE,    TT_ANY,        "hate",         {.pow = 3, .statmod = TO_GRAVE, .emod = 0.1},
          "A dreadful telling-off. Drains much willpower, excites by 10% and shifts towards Grave."),
    spell("POISON",     "Poison",           DESTRUCTION, TOUGH,    TT_ANY,        "poison",       {.pow = 1, .emod = 0.25},
          "A remark that keeps on stinging. Drains willpower and raises excitement by 25%."),
    spell("SCARE",      "Scare",            FEAR,        ABSTRACT, TT_ANY,        "horrify",      {.pow = 1},
          "Boo. Drains willpower."),
    spell("GLOOM",      "Gloom",            SORROW,      GRAVE,    TT_ANY,        "despair",      {.statmod = Runes{0, 0, -2}},
          "A cloud of one's very own. Shifts the target two steps towards Grave."),
    spell("INSIG",      "Insignificance",   SORROW,      GRAVE,    TT_ANY,        "despair",      {.pow = 1},
          "One leaf, and such a large forest. Drains willpower."),
    spell("TASTY",      "Tasty Aroma",      CREATION,    JOLLY,    TT_ANY,        "tastyaroma",   {.pow = 1},
          "Nobody can concentrate this close to lunch. Drains willpower."),
    spell("LAVAROMA",   "Soothing Aroma",   SORROW,      REAL,     TT_ANY,        "lavaroma",     {.pow = 1, .emod = -0.25},
          "The smell of someone's old linen drawer. Drains willpower and lowers excitement by 25%."),
    spell("SPOOK",      "Spook",            FEAR,        GRAVE,    TT_ANY,        "horrify",      {.pow = 0.3, .statmod = TO_GRAVE},
          "A creak on the stairs. Drains a little willpower and shifts towards Grave."),
    spell("SHYNESS",    "Shyness",          FEAR,        FEELING,  TT_ANY,        "horrify",      {.pow = 1, .invert = Invert::USER},
          "A terribly long silence. Drains more willpower the calmer its user is."),
    spell("CUTE",       "Cute!",            BLISS,       FEELING,  TT_ANY,        "cute",         {.statmod = TO_FEELING, .emod = -0.25},
          "Look at its little feet! Lowers excitement by 25% and shifts towards Feeling."),
    spell("FIERCE",     "Fierce!",          COURAGE,     TOUGH,    TT_ANY,        "rage",         {.statmod = TO_TOUGH, .emod = 0.25},
          "Look at its little teeth! Raises excitement by 25% and shifts towards Tough."),
    spell("BEBEAST1",   "Become...",        COURAGE,     TOUGH,    TT_ANY,        "rage",         {.heal = 6, .statmod = Runes{0, -4, 0}, .stfx = {{COURAGE, 1}}},
          "Its user shakes off a great deal of rapport, and turns angry and utterly Tough."),
    spell("BEBEAST2",   "...the beast!",    COURAGE,     TOUGH,    TT_ANY,        "rage",         {.heal = 6, .statmod = Runes{0, -4, 0}, .emod = 0.2, .stfx = {{COURAGE, 1}}},
          "Restores much willpower and excites by 20%, leaving the target angry and utterly Tough."),
    spell("WISDOM",     "Wisdom",           CREATION,    ABSTRACT, TT_ANY,        "wisdom",       {.pow = 1, .statmod = TO_ABSTRACT},
          "Advice, at length. Drains willpower and shifts towards Abstract."),
    spell("ZEN",        "Zen",              BLISS,       ABSTRACT, TT_ANY,        "zen",          {.pow = 1, .emod = -0.1, .invert = Invert::BOTH},
          "Why strive? Drains willpower and calms by 10%. Strongest when both are calm."),
    spell("REJECTION",  "Rejection",        SORROW,      ABSTRACT, TT_ANY,        "rejection",    {.pow = 1, .emod = 0.3},
          "That seat is taken. Drains willpower and raises excitement by 30%."),
    spell("REJECTION2", "Mass Rejection",   SORROW,      ABSTRACT, TT_ANY,        "rejection",    {.pow = 6, .statmod = TO_ABSTRACT, .emod = 0.3},
          "All the seats are taken. Drains much willpower, excites by 30% and shifts towards Abstract."),
    spell("END",        "End",              SORROW,      ABSTRACT, TT_ANY,        "rejection",    {.special = Special::KO, .kocount = 6},
          "The conversation is over. Exhausts the target at once, for six turns."),
    spell("SUPPRESS",   "Suppress",         DESTRUCTION, TOUGH,    TT_ANY,        "hate",         {.heal = 6, .statmod = TO_GRAVE, .emod = -0.1},
          "It is perfectly fine, thank you. Sheds much rapport, calms by 10% and shifts towards Grave."),
    spell("EVILLAUGH",  "Evil Laugh",       FEAR,        JOLLY,    TT_ANY,        "evillaugh",    {.statmod = Runes{0, 0, 5}, .emod = 1},
          "Much practised. Leaves its user fully excited and utterly Jolly."),
    spell("EVILCHARGE", "Evil Plot",        DESTRUCTION, GRAVE,    TT_ANY,        "hate",         {.statmod = Runes{0, 0, -5}, .emod = -1},
          "Evil needs a moment to think. Leaves its user perfectly calm and utterly Grave."),
    spell("TWISTLOVE",  "Twisted Love",     FEAR,        JOLLY,    TT_ANY,        "twistedlove",  {.pow = 12},
          "A hug that does not know when to stop. Drains an enormous amount of willpower."),
    spell("ANXWAVE",    "Wave of Anxiety",  FEAR,        GRAVE,    TT_ANY,        "twistedlove",  {.pow = 1, .statmod = TO_GRAVE, .emod = 0.2, .stfx = {{FEAR, 1}}, .invert = Invert::USER},
          "Drains willpower, excites by 20%, brings anxiety and shifts towards Grave."),
    spell("FEED",       "Feed",             FEAR,        ABSTRACT, TT_ANY,        "horrify",      {.special = Special::FEED, .targetsKOd = true, .noReact = true},
          "Its user loses rapport if the target is excited, and gains rapport if the target is calm."),
};
// clang-format on

} // namespace nl
