/*
 * Fills two constant tables of prose: people by character id, and the species that have paragraphs
 * where others have a haiku. Both are built once at program start, and their views point at string
 * literals, so the text is never copied and stays valid for the whole run. A person's variants
 * carry no label, and the comments between them are all that says when each applies. Their
 * position is therefore their identity: Corvin's four run from 0, in his dream, to 3, the third
 * episode, and one put in the middle would renumber those after it. A key written twice leaves a
 * single entry, without any error.
 */
#include "code/data/texts/Encyclopaedia.h"

namespace nl {
namespace {

// An empty optional, which the default constructor gives without an initialiser. The weavers and
// "god" take it as their age, so code that shows an age must test for a value first; a 0 in its
// place would read as a real age. Being constexpr, it is ready before PEOPLE, which copies it, is
// built at program start.
constexpr std::optional<int> AGELESS;

} // namespace

// clang-format off
const std::map<std::string_view, Encyclopaedia::Person> Encyclopaedia::PEOPLE{
    {"corvin", {10, "Male", "KOR-vin", {
        // In his dream.
        {"“Never fear! I've brought trousers!”",
         "The mightiest hero in all the world, according to the hero. He has rescued nine kingdoms and a dog.",
         "His cape has a laundry mark, which is probably a prophecy."},
        // Awake, in the first episode.
        {"A boy of Gemsand who believes whatever he is told, and is usually the happier for it.",
         "He would like to be a dog when he grows up. His father has said that they will see."},
        // The second episode.
        {"“I'm fine! Look, a stick!”",
         "Since his father went up the thread, Corvin has been more cheerful than ever. It is tiring to watch.",
         "He still lays three places at supper, and then says that he was only counting the plates."},
        // The third.
        {"“We're both very pleased to meet you.”",
         "Taller now, and trying out as a {Cherub}, chiefly because they get to go for walks.",
         "He shares his head with the god {Rohoph}, who has the side by the window.",
         "He has learnt that you can miss someone and enjoy your breakfast at the same time. He still looks up at "
         "sunset."}}}},
    {"deugan", {10, "Male", "DYOO-gun", {
        {"“Yes, but what if it does?”",
         "Corvin's best friend, who does the worrying for both of them. He has a plan for flood, a plan for geese and "
         "a plan for losing the plans.",
         "He is afraid of nearly everything, and comes along anyway. It has not occurred to him that there is a word "
         "for that."},
        // The third episode.
        {"Five years ago he said the worst thing he knew out loud, and the sky stayed up. He has been cautiously "
         "testing this ever since.",
         "He still makes lists. The first item on each is now “breathe out”."}}}},
    {"emeela", {10, "Female", "eh-MEE-luh", {
        {"“I am not hiding. I am standing here accurately.”",
         "A {Meek} girl from Mairnl who knows every doorway on the Petal, and what can be seen from it.",
         "She has never had a dream. She has gone over the evidence several times, and can find only one thing that "
         "all those nights had in common."}}}},
    {"elwyen", {8, "Female", "EL-wee-en", {
        {"A collector of sea shanties. She has two hundred and six, and has corrected all but four.",
         "Sailors have been known to put out in bad weather sooner than hear that it is “heave”, not “haul”. She "
         "would dearly like someone to join in the chorus."}}}},
    {"enki", {48, "Male", "EN-kee", {
        {"“Oh, would you look at that!”",
         "Corvin's father, a {Mhandisi} dream-mender. He lets himself into bad dreams with a belt full of spools, and "
         "leaves them tidier than he found them.",
         "He is delighted by beetles, weather, hinges and his son. A walk to the well can take him all morning.",
         "He is hopeless at goodbyes, and generally says “back in a stitch” instead."}}}},
    {"lilanea", {36, "Female", "lil-uh-NAY-uh", {
        {"“Stand still, or it will be a hat.”",
         "Corvin's mother, and Gemsand's tailor. She can say anything she needs to through a mouthful of pins.",
         "She cuts everything with room to grow, and has been wondering where the good bedsheet went."},
        // After Enki has gone.
        {"She has been making a green robe, in a tall size. Whenever it is nearly done, she finds something wrong "
         "with the hem.",
         "She leaves the hall lamp on. It is for the moths, she says."}}}},
    {"derek", {41, "Male", "DEH-rik", {
        {"“Mind, that's hot.”",
         "Deugan's father, the smith. He is the largest man in Gemsand and checks the back door three times a night.",
         "He cannot think where the boy gets it from."},
        // Later.
        {"He is not a man for speeches. When he is proud of Deugan, he makes him a hook.",
         "Deugan now has sixty-one hooks."}}}},
    {"steele", {10, "Male", "STEEL", {
        {"Gemsand's only bully, which is a lot of work for one boy. He dares people to do things, and stands well back "
         "to see what it is like to be interesting."},
        // Later.
        {"He still scowls, but these days it is mostly upkeep.",
         "He has never forgotten whose dare it was. He also keeps a notebook of things to say at parties, and has "
         "crossed most of them out."}}}},
    {"meraeadyth", {15, "Female", "meh-RAY-uh-dith", {
        {"“I haven't time to be upset. Pass the spanner.”",
         "An inventor, who regards feelings as a sort of leak. She keeps hers in labelled cartridges.",
         "Her clockwork dog, {PUP}, whines whenever she is lonely. She has had it in pieces twice and cannot find the "
         "fault."},
        // The third episode.
        {"“It is not a hug. It is a load test.”",
         "Now a {Cherub}, having joined to get a look inside the obelisks. She has sent in forty improvements, one of "
         "them to the hat.",
         "She has stopped trying to mend PUP's whine. When it starts, she goes and finds somebody."}}}},
    {"sylvia", {66, "Female", "SIL-vee-uh", {
        {"Gemsand's shaman. People climb the rise, talk for an hour, and come down much helped. On a busy day she "
         "says “Hm.”",
         "She was wrong once, about a plum, and is said to have found it restful."}}}},
    {"llefain", {40, "Female", "HLEH-vine", {
        {"Emeela's mother. Like all the {Meek}, she keeps her feelings as others keep the best china.",
         "She has never told her daughter that she loves her. She has warmed her shoes every morning for fifteen "
         "years, and assumed that it was obvious."}}}},
    {"rohoph", {AGELESS, "Male", "ROH-hoff", {
        // Before he has explained himself.
        {"Something bright, masked and extremely polite, which seems to be coming unravelled at the hem."},
        {"“I only wanted everyone to have a nice night.”",
         "The weaver of {Bliss}. He could not bear to put sad things in people's dreams, so he snipped out every dark "
         "thread and let it fall.",
         "The other five asked him where he supposed it was all landing. Then they sent him to look.",
         "He means to find out what the dark threads were for. So far he has cried at a puddle, and thinks that he "
         "may be on to something."}}}},
    {"moric", {AGELESS, "Male", "MOR-ik", {
        {"The weaver of {Creation}. He has begun more dreams than the other five together, and finished several.",
         "If your house has ever had an extra room in it, at night, that was Morric."}}}},
    {"qualna", {AGELESS, "Female", "KWAL-nuh", {
        {"The weaver of {Fear}. She does the falling, the being chased and the lessons that you have not revised for.",
         "She thinks of it as a safety inspection, and is hurt that nobody writes to thank her."}}}},
    {"ghraafuar", {AGELESS, "Male", "GRAH-foo-ar", {
        {"The weaver of {Courage}, who throws his shuttle overarm. All the flying dreams are his.",
         "He sits next to Qualna and complains about it nightly, but he cannot begin a row until she has."}}}},
    {"belseuim", {AGELESS, "Female", "bel-SOO-im", {
        {"The weaver of {Sorrow}. She makes the dreams in which someone is back, and it is quite ordinary, and you "
         "have tea.",
         "Hers is the slowest work and the hardest wearing. She has the best laugh of the six."}}}},
    {"maka", {AGELESS, "Female", "MAH-kuh", {
        {"The weaver of {Destruction}. At dawn she cuts the night's cloth from the loom, so that there is room for "
         "tomorrow's.",
         "They are her scissors. She has put her name on them. She would like to know who keeps borrowing them."}}}},
    {"god", {AGELESS, "-", "", {
        {"The evillest being that a boy of ten could think of. It wants to destroy the world and then make everyone "
         "tidy it up. From some angles it is a wardrobe with a colander on, but it would be unkind to say so."}}}},
    {"dhor", {42, "Male", "ber-DAN-ruh", {
        {"A sailor, who has been old since he was about thirty. He lost the use of a leg to a whale, a storm or a "
         "step, depending on who is asking.",
         "He disapproves of the sea, the land and the pier for being neither. Children's toys left near his shack "
         "turn up mended, and he disapproves of that too."}}}},
    {"collie", {20, "Female", "KOL-ee", {
        {"“Oh, it's you! Oh, well done!”",
         "A {Cherub} of Gemsand, who greets everyone as if they had been lost at sea.",
         "She polishes the obelisk daily, and tells it how well it is doing."},
        // As a teacher.
        {"“There are no wrong answers! That was very nearly one, though!”",
         "She now trains the new {Cherubim}, mainly by running round behind them until they are all going the same "
         "way.",
         "She counts her class every few minutes. She has never lost one, and she lies awake making sure."}}}},
    {"ola", {79, "Male", "OH-luh", {
        {"The last monk of a temple built for a hundred. He sings all the parts of the chant in turn, rings the bell "
         "for supper, and then hurries so as not to be late."}}}},
};

// The ids here and those in Poem::POEMS do not overlap: a species has either paragraphs or a
// haiku. Both of these also stand in BESTIARY_ORDER, ANXARK in the second group and MISFITOUCANT
// in the third, and a new one needs its place there too, since this map sorts by id and knows
// nothing of episodes. Commas matter inside an entry. Literals with no comma between them are one
// paragraph, so ANXARK's three lines of source are a single paragraph, while MISFITOUCANT has two;
// a comma lost between paragraphs still compiles, and runs them together.
const std::map<std::string_view, Encyclopaedia::Paragraphs> Encyclopaedia::BESTIARY{
    {"ANXARK", {
        "A secret must keep swimming or it sinks. This one took on board every worry that Deugan had, two by two, and "
        "grew a cabin to keep them in. It had all those teeth for holding its tongue."}},
    {"MISFITOUCANT", {
        "A bird made of the pieces left over from other birds. It is so sure of being turned away that it saves time "
        "by going first.",
        "The cage has been too small for years. The door was never locked, but it was the only thing that had ever "
        "been a close fit."}},
};
// clang-format on

} // namespace nl
