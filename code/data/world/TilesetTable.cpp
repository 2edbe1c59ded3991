/*
 * Builds the table of tilesets. Each builder function returns one sheet by value: it spells out
 * runs of tile numbers with tiles(), writes its props and pages in place, and leaves whatever the
 * sheet lacks at Tileset's defaults. TILESETS then calls the builders in a fixed order, and that
 * order, not the order of the functions, gives each sheet the index that find() takes. Tile
 * numbers count along rows of 20, so 125 is column 5 of row 6, both from 0.
 */
#include "code/data/world/Tileset.h"

namespace nl {
namespace {

/// One tile, or the tiles from `first` to `last`, both included.
struct TileRun {
    // Must not be greater than `last`: a run such as {5, 3} adds no tiles at all.
    int first;
    int last;

    // Not explicit, so that a bare number can stand among the runs: in {105, {125, 132}} the 105
    // turns into the run from 105 to 105.
    TileRun(int only) : first(only), last(only) {}
    TileRun(int from, int to) : first(from), last(to) {}
};

// Spells the runs out tile by tile, in the order written: {105, {125, 127}} gives 105, 125, 126,
// 127. Nothing is sorted and no duplicates are removed, so the caller decides which tile comes
// first, and overlapping runs would list a tile twice.
std::vector<int> tiles(std::initializer_list<TileRun> runs) {
    std::vector<int> all;
    for (const TileRun run : runs) {
        // The end is included, so a single tile, whose `first` equals its `last`, passes through
        // once.
        for (int tile = run.first; tile <= run.last; ++tile) {
            all.push_back(tile);
        }
    }
    return all;
}

// Names for the flag that follows the depth in a prop's row. The values of a row are matched by
// position, so a row with pages has to state the flag even when it is UPRIGHT. Rows without pages
// may leave it out and take Architecture's default.
constexpr bool ON_FLOOR = true;
constexpr bool UPRIGHT = false;

// A prop's row is: id, column and row on the sheet, width, height, depth, and then how it stands and its pages.
// Placed props refer to their row by its position. A page holds at most three lines of about 44 characters.
// clang-format off
Tileset field() {
    // Designated initialisers must keep the order in which Tileset declares its fields. In `water`
    // the 105 has to stay in front, because the flowing frames start from the first entry; sorting
    // the list would put 82 there. The runs 125 to 129, 145 to 149 and 165 to 169 form the 5 x 3
    // block that AutoTerrain expects around brush 146: 146 - 21 = 125 and 146 + 23 = 169. The
    // water's pages leave out 105, so flavourOf(105) is null. In pages, neighbouring string
    // literals join into one page and a comma starts the next: the Obelisk has three.
    return {
        .name = "Field",
        .exterior = true,
        .allTiles = tiles({{0, 4}, {16, 27}, {36, 47}, {60, 67}, {80, 83}, {100, 101}, {105, 107}, {120, 132},
                           {140, 149}, {160, 169}}),
        .soft = tiles({0, 16, {20, 26}, 36, {40, 46}, {60, 66}}),
        .anim = {16, 36},
        .water = tiles({105, {125, 132}, {145, 149}, {165, 169}, 82, 83}),
        .props = {
            {"Palm Tree",      0, 0, 2, 2, 1, UPRIGHT, {
                "A coconut palm. Everyone in Gemsand\n"
                "admires them from slightly to one side."}},
            {"House",          2, 0, 3, 4, 2},
            {"House - Large",  5, 0, 4, 4, 2},
            {"House - Stone",  9, 0, 3, 4, 2},
            {"Shrine",         0, 2, 1, 1, 0, UPRIGHT, {
                "A shrine to the six weavers. People leave\n"
                "a candle, and sometimes a note about\n"
                "what they would rather dream instead."}},
            {"Rock",           1, 2, 1, 1, 0, UPRIGHT, {
                "A warm rock. It has been a ship, a castle\n"
                "and a whale, and is having the day off."}},
            {"Boat",           0, 3, 2, 1, 0},
            {"Obelisk",       12, 0, 1, 4, 3, UPRIGHT, {
                "An obelisk: a great stone spindle, wound\n"
                "with violet thread.",
                "It turns too slowly to see, reeling in the\n"
                "feelings that people leave lying about.",
                "It always puts on weight after a wedding."}},
        },
        .flavour = {
            {{2}, {
                "A ring of tiny toadstools.",
                "They stand as if in a meeting. Nobody\n"
                "has taken the minutes."}},
            {{16}, {
                "The poppies nod. They agree with\n"
                "everyone, which is why they are so\n"
                "often invited indoors."}},
            {{36}, {
                "A yellow butterfly, on its way to\n"
                "somewhere by way of everywhere else."}},
            {tiles({{125, 129}, {145, 149}, {165, 169}, 82, 83, {130, 132}}), {
                "The water holds a piece of the sky, and\n"
                "is trying very hard not to spill it."}},
            {{100}, {
                "A bush with pink flowers, and a bee in\n"
                "each one.",
                "There are no vacancies."}},
            {{3, 4}, {
                "Someone has drawn a dog in the sand.\n"
                "It has five legs, for extra speed.",
                "Underneath, it says: ME."}},
        },
    };
}

// An indoor sheet: `exterior` stays false, and with no `soft`, `water` or `mirror` those stay
// empty. The animated tiles 116 and 136 each stand for a run of four, 116 to 119 and 136 to 139,
// so all eight frames have to be on the sheet.
Tileset dungeon() {
    // Pages are looked up by exact tile number: 116 has six, but flavourOf(117) is null although
    // 117 is a frame of the same animation. Tiles 40 and 41 share one entry, so examining either
    // shows the same plan.
    return {
        .name = "Dungeon",
        .allTiles = tiles({{0, 2}, {20, 21}, {40, 41}, {100, 105}, 107, {116, 125}, 127, {136, 143}, 147}),
        .anim = {116, 136},
        .props = {
            {"Bones",  0, 0, 1, 1, 0, UPRIGHT, {
                "Bones! The grim remains of all who dared\n"
                "to come this way!",
                "They are in a bowl.",
                "They are biscuits. Grim biscuits."}},
            {"Pot",    1, 0, 1, 1, 0, UPRIGHT, {
                "A vat of bubbling brown doom, with\n"
                "something pale afloat in it.",
                "It is just cool enough to drink."}},
        },
        .flavour = {
            {{116}, {
                "A birthday candle, as tall as a door.",
                "It burns with a dread and ancient flame.",
                "It also smells a little of icing.",
                "You blow on it. The flame lies flat,\n"
                "thinks it over, and gets up again.",
                "You make a wish anyway.",
                "No, you can't tell. That's the rule."}},
            {{136}, {
                "Two eyes blink at you from a hole\n"
                "between the books.",
                "They seem to be hoping that you are not\n"
                "the thing they were warned about."}},
            {{40, 41}, {
                "A secret plan, in crayon. The hero goes\n"
                "along the dotted line to the red X.",
                "What he does there has been left for\n"
                "the hero to work out."}},
            {{21}, {
                "One striped sock, all that remains of\n"
                "some earlier adventurer.",
                "So this is where they go."}},
        },
    };
}

// A sheet of props with hardly any tiles. Ids are not unique here: there are four rows called
// "Stuffed Animal", and "Sink" is both the fifth row (two tiles high) and the last one (three
// high, on the floor). Only the position tells them apart, so new props belong at the end.
Tileset modernHouse() {
    // `{0}` is a list that holds tile 0, not an empty list. Each of the sheets' pictures starts
    // one row lower than that of its bed base and is one tile shorter, so laid one tile further
    // down it covers the lower two rows of the base.
    return {
        .name = "Modern House",
        .allTiles = {0},
        .soft = {0, 1},
        .props = {
            {"Fridge",               0, 0, 1, 2, 1},
            {"Dresser",              1, 0, 1, 2, 1},
            {"Oven",                 2, 0, 1, 2, 1},
            {"Cupboards",            3, 0, 1, 2, 1},
            {"Sink",                 4, 0, 1, 2, 1},
            {"Toilet",               9, 0, 1, 2, 1},
            {"Console",             10, 0, 2, 2, 1},
            {"Joypad",              12, 0, 1, 1, 0},
            {"Stuffed Animal",      12, 1, 1, 1, 0},
            {"Stuffed Animal",      13, 1, 1, 1, 0},
            {"Stuffed Animal",      14, 1, 1, 1, 0},
            {"Stuffed Animal",      15, 1, 1, 1, 0},
            {"Bed Base",             0, 2, 1, 3, 1, ON_FLOOR},
            {"Bed Sheets",           1, 3, 1, 2, 1},
            {"Bed Sheets - Blue",    2, 3, 1, 2, 1},
            {"Bed Base - Double",    3, 2, 2, 3, 1, ON_FLOOR},
            {"Bed Sheets - Double",  5, 3, 2, 2, 1},
            {"Painting",             5, 1, 1, 1, 0},
            {"Photo",                5, 0, 1, 1, 0},
            {"Clock",               14, 0, 1, 1, 0},
            {"Table",                7, 3, 2, 2, 1},
            {"Stool",                7, 2, 1, 1, 0, ON_FLOOR},
            {"Sofa",                 9, 2, 1, 3, 1},
            {"Television",          10, 2, 1, 3, 1},
            {"Shower Screen",       11, 2, 1, 2, 1},
            {"Towel Chest",         12, 2, 1, 2, 1},
            {"Sink",                13, 2, 1, 3, 1, ON_FLOOR},
        },
    };
}

// Without `flavour`, flavourOf() gives null for every tile here, and neither prop has pages of its
// own.
Tileset nexus() {
    // `soft` is a plain list of numbers, not of runs: `4, 6` means those two tiles, and 5, which
    // lies between them on the sheet, is not soft. To mean a run, the list has to go through
    // tiles(). Tile 76 is in both `soft` and `anim`, as the two lists are independent.
    return {
        .name = "Nexus",
        .allTiles = tiles({{0, 2}, {4, 6}, {16, 19}, {23, 26}, {36, 46}, {56, 59}, {76, 79}, {100, 102}, {121, 133}}),
        .soft = {4, 6, 25, 44, 46, 76},
        .anim = {16, 36, 56, 76, 136, 156},
        .props = {
            {"Pot",       0, 0, 1, 1, 0},
            {"Veyrholm",  0, 1, 5, 4, 0, ON_FLOOR},
        },
    };
}

// Indoor furniture, nearly all of it with something to say. The bed comes in two rows, a base on
// the floor and upright sheets, and only the sheets have pages. Ids such as "Pot" and "Bookshelf"
// return on other sheets with their own size and words, so a change here leaves those alone.
Tileset interior() { // NOLINT(readability-function-size): one row of the table
    // The animated runs are 101 to 104 and 107 to 110; 105 and 106 between them stand still. In
    // `flavour`, `{101, 107}` is a list of two tiles, the first frame of each run, and not the
    // seven tiles from 101 to 107, which would need tiles().
    return {
        .name = "Interior",
        .allTiles = tiles({{0, 6}, {100, 110}, {120, 124}, {140, 148}, {160, 168}}),
        .soft = {2},
        .anim = {101, 107},
        .props = {
            {"Drawers",      0, 0, 1, 2, 1, UPRIGHT, {
                "The top drawer is for things that will\n"
                "come in useful. It no longer opens."}},
            {"Bed Base",     1, 0, 1, 3, 1, ON_FLOOR},
            {"Bed Sheets",   2, 1, 1, 2, 1, UPRIGHT, {
                "A patchwork quilt. Every square used to\n"
                "be something that somebody grew out of.",
                "The knees wore best."}},
            {"Pot",          3, 0, 1, 1, 0, UPRIGHT, {
                "A red jar. You look inside.",
                "There is a smaller jar.",
                "You look inside that. There is a note.",
                "It says: STOP LOOKING IN MY JARS."}},
            {"Cauldron",     3, 1, 1, 1, 0, UPRIGHT, {
                "Green soup. It has been topped up daily\n"
                "for years, and is older than the cook."}},
            {"Stool",        4, 0, 1, 1, 0, ON_FLOOR},
            {"Window",       4, 1, 1, 1, 0, UPRIGHT, {
                "The curtains are drawn just far enough\n"
                "to see who is going by, and with whom."}},
            {"Painting",     4, 2, 1, 1, 0, UPRIGHT, {
                "A painting of a boat under full sail.",
                "The sails blow one way, and the flag\n"
                "blows the other.",
                "Berdanre has pointed this out to everyone\n"
                "in Gemsand, one at a time.",
                "The boat looks happy, though."}},
            {"Table",        5, 0, 2, 2, 1, UPRIGHT, {
                "A teapot and the last bun. Everyone is\n"
                "too polite to take it, and everyone\n"
                "knows exactly where it is."}},
            {"Bookshelf",    7, 0, 1, 2, 1, UPRIGHT, {
                "Knots and How to Tie Them. Knots and How\n"
                "to Talk to Them. A Third Book of Knots."}},
            {"Mask",         5, 2, 1, 1, 0, UPRIGHT, {
                "A mask with a crest of leaves.",
                "It wears the look of someone waiting for\n"
                "you to get to the real reason you came."}},
            {"Anvil",        6, 2, 1, 1, 0, UPRIGHT, {
                "An anvil. You give it a tap.",
                "Tink.",
                "It has had worse."}},
            {"Workbench",   11, 0, 3, 2, 1, UPRIGHT, {
                "Each tool has its outline painted on the\n"
                "bench. Each is lying on the wrong one."}},
            {"Forge",       14, 0, 1, 2, 1, UPRIGHT, {
                "The forge breathes slowly in and out.\n"
                "There is a potato in the corner of it."}},
            {"Crate",        0, 2, 1, 1, 0, UPRIGHT, {
                "A crate, marked THIS WAY UP.",
                "It is marked that on every side, so it\n"
                "has never once been wrong."}},
            {"Crates",       0, 3, 1, 2, 1, UPRIGHT, {
                "The top crate says ODDS.",
                "The bottom one says ENDS."}},
            {"Sack",         1, 3, 1, 1, 0, UPRIGHT, {
                "A sack of flour, slumped as if it had\n"
                "carried itself here."}},
            {"Fruity Pot",   2, 3, 1, 1, 0, UPRIGHT, {
                "A bowl of fruit, nicely arranged.",
                "Each pear has been turned so that the\n"
                "bite is at the back."}},
            {"Gadget Desk", 18, 0, 2, 2, 1, UPRIGHT, {
                "A blueprint, and a dial that goes from\n"
                "FINE to PERFECTLY FINE. The needle has\n"
                "bent itself round the end."}},
            {"PUP",          7, 2, 1, 1, 0, UPRIGHT, {
                "A tin dog. Its tail was built as a\n"
                "pressure gauge, and goes off the scale\n"
                "whenever anyone comes in."}},
            {"Gadget",       8, 2, 1, 1, 0, UPRIGHT, {
                "A clockwork heart under a glass dome.\n"
                "The label says: FOR RESEARCH ONLY.",
                "It speeds up a little when you read that."}},
            {"Book Desk",    3, 3, 2, 2, 1, UPRIGHT, {
                "The book lies open at a hard page. There\n"
                "is a cheek-shaped dent in it."}},
            {"Sarcophagus",  9, 2, 1, 3, 1, UPRIGHT, {
                "A great stone box with a solemn face.\n"
                "You lift the lid a finger's width.",
                "Spare blankets."}},
        },
        .flavour = {
            {{101, 107}, {
                "The flame mutters to itself.",
                "It has been kept in all day, and has\n"
                "plenty to say about that."}},
            {{6}, {
                "A trapdoor. It leads down to the jam,\n"
                "and has been bolted by someone who\n"
                "knows you."}},
        },
    };
}

// A sheet of tiles only: `props` and `flavour` stay empty, so there is nothing to place from it
// and no tile has pages. It is not marked as exterior, so its rooms take no weather tint.
Tileset worldMap() {
    // 48 is listed by itself because 47 is left out; stretching the run before it to {40, 48}
    // would bring 47 in.
    return {
        .name = "World Map",
        .allTiles = tiles({{0, 12}, {20, 27}, {40, 46}, 48, {60, 71}, {80, 90}, {100, 110}, {120, 130}, {140, 150}}),
        .anim = {66, 68},
    };
}

// The first eight props have the same place, size and depth as those of field(), in the same
// order: Tree for Palm Tree, Gravestone for Shrine, and so on. A position among those eight
// therefore means the same shape on both sheets, and inserting or moving a row in one of them
// would break the match. Only the pages and some ids differ.
Tileset forest() {
    // As in field(), 105 leads the `water` list because the flowing frames start from it. The
    // water here is six tiles wide, 125 to 130 and the two rows below, but the pool's pages cover
    // only the first five columns. So 105, 130, 150 and 170 are water with nothing to say.
    return {
        .name = "Forest",
        .exterior = true,
        .allTiles = tiles({{0, 3}, {16, 26}, {40, 46}, {60, 64}, {80, 81}, {100, 101}, {105, 107}, {120, 130},
                           {140, 150}, {160, 162}, {165, 170}}),
        .soft = {0, 16},
        .anim = {16, 32},
        .water = tiles({105, {125, 130}, {145, 150}, {165, 170}}),
        .props = {
            {"Tree",              0, 0, 2, 2, 1},
            {"House",             2, 0, 3, 4, 2},
            {"House - Large",     5, 0, 4, 4, 2},
            {"House - Stone",     9, 0, 3, 4, 2},
            {"Gravestone",        0, 2, 1, 1, 0},
            {"Rock",              1, 2, 1, 1, 0, UPRIGHT, {
                "A rock in a thick coat of moss.",
                "It tried rolling once, and didn't care\n"
                "for it."}},
            {"Boat",              0, 3, 2, 1, 0},
            {"Obelisk",          12, 0, 1, 4, 3},
            {"Rohoph's Crystal", 13, 0, 3, 4, 3, UPRIGHT, {
                "A rose-coloured crystal, still warm from\n"
                "the fall. A golden mask sleeps inside,\n"
                "smiling as if it daren't stop."}},
        },
        .flavour = {
            {{2}, {
                "A ring of toadstools, with one gap.\n"
                "Somebody is late."}},
            {{16}, {
                "Bluebells. They ring all day, but so\n"
                "politely that nobody has ever heard."}},
            {tiles({{125, 129}, {145, 149}, {165, 169}}), {
                "The pool is dark and cool. Something\n"
                "at the bottom lets go of one bubble,\n"
                "and feels better for it."}},
            {{100}, {
                "A stump, with violet thread tied round it.",
                "People tie one when they have something\n"
                "to say and can't yet. When they have said\n"
                "it, they come back and undo the knot.",
                "This one has been here for some time."}},
        },
    };
}

// Holds just tiles and five large props, all of depth 0 and without pages. The two Palmtops are
// each 5 x 3 and lie one above the other on the sheet, in rows 0 to 2 and 3 to 5, so neither can
// grow taller without running into its neighbour.
Tileset battleBackgrounds() {
    // Gaps of one tile are deliberate breaks between runs: {60, 66} and {68, 77} leave out 67, and
    // {80, 86} and {88, 98} leave out 87.
    return {
        .name = "Battle Backgrounds",
        .allTiles = tiles({{0, 16}, {20, 34}, {40, 49}, {60, 66}, {68, 77}, {80, 86}, {88, 98}, {100, 118},
                           {120, 145}, {148, 151}, {163, 164}, {168, 171}, {180, 184}}),
        .props = {
            {"Forest Palmtop",      0, 0, 5, 3, 0},
            {"Dungeon Torch",       5, 0, 1, 2, 0},
            {"Dungeon Pot",         6, 0, 2, 2, 0},
            {"Temple Palmtop",      0, 3, 5, 3, 0},
            {"Artificial Obelisk",  8, 0, 2, 8, 0},
        },
    };
}

// The pool is still water, so it is described by `mirror` and not by `water`, which stays empty:
// figures are reflected at half opacity and no flowing frames are asked for.
Tileset sorrowSanctuary() {
    // The pool's pages cover 106 to 110, 126 to 130 and 146 to 150. That is the 5 x 3 block around
    // brush 127 (127 - 21 = 106, 127 + 23 = 150), so every edge and corner AutoTerrain can paint
    // with it has the same words.
    return {
        .name = "Sorrow Sanctuary",
        .allTiles = tiles({{0, 4}, {16, 19}, {100, 110}, {120, 130}, {140, 143}, {146, 150}}),
        .soft = {0, 1, 16},
        .anim = {16},
        .mirror = Tileset::Mirror{.colour = 0x27BBE1, .opacity = 0.5},
        .props = {
            {"Pot",         0, 0, 1, 1, 0},
            {"Bed Base",    1, 0, 1, 3, 1, ON_FLOOR},
            {"Bed Sheets",  2, 1, 1, 2, 1, UPRIGHT, {
                "The quilt is heavy and the pillow is cool.\n"
                "It is a bed for having a good cry in."}},
            {"Bookshelf",   3, 0, 1, 2, 1},
            {"Willowisp",   4, 0, 2, 2, 1, UPRIGHT, {
                "A weeping willow, full of little lights.\n"
                "It seems to feel better for it."}},
            {"Drawers",     0, 1, 1, 2, 1},
            {"Book",        0, 3, 1, 1, 0},
            {"Shrine",      1, 3, 1, 2, 1},
        },
        .flavour = {
            {{1}, {
                "Forget-me-nots. Somebody didn't."}},
            {{16}, {
                "A drop falls, and then another. Nobody\n"
                "here would dream of telling it to stop."}},
            {tiles({{106, 110}, {126, 130}, {146, 150}}), {
                "The pool shows you just as you are, and\n"
                "doesn't seem to mind."}},
            {{3, 4}, {
                "The writing has been stroked almost\n"
                "smooth. The last line still reads:\n"
                "STAY AS LONG AS YOU NEED."}},
        },
    };
}

// An outdoor sheet with still water: it takes the weather's tint and also has a `mirror`, much
// fainter than the sanctuary's at 0.1 against 0.5. Books is the one row in the table that is both
// on the floor and has pages.
Tileset neglectedTemple() { // NOLINT(readability-function-size): one row of the table
    // The pool's pages cover two blocks of 5 x 3 that lie side by side: 125 to 169 around brush
    // 146, and 133 to 177 around brush 154 (154 - 21 = 133, 154 + 23 = 177). A terrain added as a
    // third block would need its own three runs here, or its tiles would stay silent.
    return {
        .name = "Neglected Temple",
        .exterior = true,
        .allTiles = tiles({{0, 2}, {4, 8}, {16, 26}, {36, 46}, {60, 64}, {80, 81}, {100, 101}, {105, 107}, {120, 137},
                           {140, 151}, {153, 157}, {160, 162}, {165, 177}}),
        .soft = {0, 16},
        .anim = {16, 36},
        .mirror = Tileset::Mirror{.colour = 0x9AA254, .opacity = 0.1},
        .props = {
            {"Tree",                0, 0, 2, 2, 1},
            {"House - Stone",       2, 0, 3, 4, 2},
            {"Gravestone",          0, 2, 1, 1, 0, UPRIGHT, {
                "HERE LIES A KEEPER OF THIS TEMPLE.\n"
                "PLEASE WIPE YOUR FEET."}},
            {"Rock",                1, 2, 1, 1, 0, UPRIGHT, {
                "A rock. The monks used to sit before it\n"
                "and try to be as patient.",
                "It is still ahead."}},
            {"Boat",                0, 3, 2, 1, 0},
            {"Obelisk",             5, 0, 1, 4, 3},
            {"Broken Obelisk",      6, 2, 1, 2, 1, UPRIGHT, {
                "The stump of an obelisk. Its thread trails\n"
                "away into the grass.",
                "Nobody broke it. It was given more than it\n"
                "could wind, and nobody came to look.",
                "The loose end stirs when you come near."}},
            {"Obelisk Fragments",   7, 3, 3, 1, 0, UPRIGHT, {
                "The rest of the obelisk. Someone has laid\n"
                "the pieces out in the right order, and\n"
                "then not known what to do next."}},
            {"Wall End",            6, 0, 1, 2, 1},
            {"Artificial Obelisk",  7, 0, 1, 3, 2, UPRIGHT, {
                "An obelisk of brass and glass, ticking.",
                "A plate reads: WINDS NINE FEELINGS AN\n"
                "HOUR. DO NOT CONFIDE IN THE MECHANISM."}},
            {"Pot",                 8, 0, 1, 1, 0, UPRIGHT, {
                "A green jar for offerings. So far this\n"
                "year: rain."}},
            {"Wall L",              8, 1, 1, 2, 1},
            {"Wall",                9, 1, 1, 2, 1},
            {"Wall R",             10, 1, 1, 2, 1},
            {"Bookcase",           11, 1, 1, 2, 1, UPRIGHT, {
                "The Book of Dreams, in forty volumes. Every\n"
                "pilgrim wrote one down.",
                "A small clean fingermark runs along the\n"
                "whole shelf. Someone has read them all."}},
            {"Books",              11, 0, 1, 1, 0, ON_FLOOR, {
                "Some books, dropped in a hurry.",
                "Whoever ran away stopped first to put in\n"
                "a bookmark."}},
            {"MotA Statue",        12, 0, 1, 3, 2},
        },
        .flavour = {
            {{2}, {
                "A piece of the frieze: one golden elbow.\n"
                "It was probably doing something holy."}},
            {{16}, {
                "Dandelion clocks. No two agree, but all\n"
                "of them say that it is rather late."}},
            {{36}, {
                "A butterfly. It has attended every day\n"
                "this summer, which makes it the\n"
                "congregation."}},
            {tiles({{125, 129}, {133, 137}, {145, 149}, {153, 157}, {165, 169}, {173, 177}}), {
                "The water is green, and so still that the\n"
                "leaves on it have gathered dust.",
                "Your reflection looks glad of the company."}},
            {{100}, {
                "A cracked bell. A wren lives in it now,\n"
                "and does the calling to prayer herself."}},
        },
    };
}

// The smallest set of props, a single Tree with the same place, size and depth as the one in
// forest(). Its one animated run is 16 to 19, which `allTiles` lists in full.
Tileset mairnl() {
    return {
        .name = "Mairnl",
        .allTiles = tiles({{0, 2}, {16, 19}, {100, 102}, {112, 116}, {120, 136}, {140, 154}, {160, 167}, {180, 184}}),
        .soft = {0, 1, 2},
        .anim = {16},
        .props = {
            {"Tree",  0, 0, 2, 2, 1},
        },
    };
}
// clang-format on

} // namespace

// A sheet's index is its place here, from 0: field() is 0, mairnl() is 10, and find(11) is null,
// as is find(-1), the value `current` starts with. The same index goes into the names "tileset_10"
// and "water_10". Add new sheets at the end, since one put in the middle would shift the index of
// all that follow. Being const, the vector never moves its rows, so pointers from find() stay
// good. Static initialisers in other source files must not read it, because the order between
// files is not fixed.
const std::vector<Tileset> Tileset::TILESETS = {
    field(),  dungeon(),           modernHouse(),     nexus(),           interior(), worldMap(),
    forest(), battleBackgrounds(), sorrowSanctuary(), neglectedTemple(), mairnl(),
};

} // namespace nl
