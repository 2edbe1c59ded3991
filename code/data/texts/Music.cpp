#include "code/data/texts/Encyclopaedia.h"

namespace nl {

// "Ï" is the fonts' musical note, which marks words to be sung.
// clang-format off
const std::map<std::string_view, Encyclopaedia::Track> Encyclopaedia::MUSIC{
    {"theme", {"Main Theme", {
        "The first six notes go over and under, like a shuttle. They are the tune of the {Nightloom} itself.",
        "Once you know them you will hear them everywhere: in the well, in the Nexus, and whenever a knot comes loose.",
        "{Ï} Over the day and under the night,\n{Ï} one for the dark and one for the bright."}}},
    {"intro", {"Intro", {
        "A verse each for the knots, the mender, the fallen god and the boy. It keeps to the minor until it sees the "
        "title coming, and then sits up straight."}}},
    {"ddutdd", {"The Dungeon", {
        "A heroic march, as imagined by someone who has been told to keep it down because people are sleeping.",
        "It creeps in on tiptoe, with a clarinet. Then it throws back its bedsheet and there is a tuba.",
        "Corvin has written words for it.",
        "{Ï} Here comes the hero, he's ever so tall,\n{Ï} he isn't afraid of the dark in the hall!",
        "There are eleven more verses. They are the same."}}},
    {"nexusi", {"Dream Nexus", {
        "One note of the scale has been raised, so that the tune never quite touches the floor.",
        "Halfway through you can hear the loom, a long way off, like grown-ups talking downstairs."}}},
    {"boss", {"Tame Thyself", {
        "The Evil God insisted on an organ.",
        "It also wanted thunder, wolves and a second, larger organ, but there was only so much room in the wardrobe.",
        "After the pomp comes a chase, and after the chase a brave answer in the major.",
        "Both sides of the argument were made up by the same boy. That is true of more arguments than you would "
        "think."}}},
    {"victory", {"Victory!", {
        "The loom's six notes, quick and bright, on a trumpet.",
        "Nobody has lost. It is the noise of a knot remembering that it is string."}}},
    {"sunset", {"Sunset", {
        "Warm stone, long shadows, and a cor anglais in no hurry to be called in for supper.",
        "It is a goodbye, though nobody in it knows that yet."}}},
    {"steele_urgent", {"Steele'd!", {
        "Steele's swagger, taken at a run. When you hear it, somebody is about to be dared.",
        "The xylophone is Deugan's knees."}}},
    {"missingenki", {"Missing Enki", {
        "The loom's tune in the minor, on a piano. It climbs, and breaks off just where the thread did.",
        "Then it goes back to the beginning, in case he comes this time."}}},
    {"rohoph", {"Rohoph", {
        "A music box from which every sad chord has been carefully removed.",
        "It is lovely. It goes on being lovely. After a while you would give anything for it to stub its toe.",
        "Then a cello lets one minor chord in, and holds the door for the rest.",
        "Rohoph says that this is the part he cannot bear, and could he hear it again."}}},
    {"goznor", {"Gemsand", {
        "Palms, nets and warm stone. The steel drum was a cooking pot until Derek tried to get a dent out.",
        "The net-menders sing it, at about the speed that they mend nets.",
        "{Ï} The tide's gone out, and it didn't say where,\n{Ï} so we'll leave it till morning, and pull up a chair."}}},
    {"meraeadyth", {"Meraeadyth", {
        "Seven beats to the bar. There were eight, but she found that it ran without one.",
        "In the middle, the machine turns out to have feelings, and a clarinet gets out.",
        "She is aware of the problem."}}},
    {"well", {"Well", {
        "Drips in the dark, five to the bar, so that there is always one more than you had braced for.",
        "The loom's tune dangles through it like something that ought not to be pulled."}}},
    {"worldmap", {"World Map", {
        "Petal after petal, with the wind behind you and a horn out in front.",
        "It is the sound of the first mile, before anyone has a stone in their shoe.",
        "Deugan has packed for the second."}}},
    {"forest", {"Forest", {
        "A slip jig for panpipes, nine steps to the bar, most of them over roots.",
        "In better days it was danced at dewfall, by anyone who was up.",
        "Something keeps rustling just off the path.",
        "It is only the shaker. It is almost certainly only the shaker."}}},
    {"battle1", {"Zidiriv!", {
        "{Zidiriv} is the old word for a miasmon, and also what to shout on treading in one.",
        "This is not a fight. It is a quick dance round a knot, looking for the loose end.",
        "The violin asks the questions, and the marimba says that it is fine, honestly.",
        "Then everything stops to listen for a few bars, which is when the real work is done.",
        "{Ï} Round it and round it and don't pull it tight,\n{Ï} ask it its name and then wish it good night."}}},
    {"steele", {"Steele", {
        "A square strut for bassoon and tuba, taking up the whole path.",
        "When it thinks that nobody is listening, it tries a small, hopeful tune on the clarinet.",
        "If you mention this he will say that it was somebody else's."}}},
    {"atonae", {"Atonae", {
        "Six weavers, six beats to the bar. The loom's tune is handed from voice to voice with great solemnity.",
        "This lasts until somebody's elbow is in somebody's light.",
        "Scholars hold that the woodblocks stand for the mystery of creation. They are Maka, tapping her foot."}}},
    {"emeela", {"Emeela", {
        "A waltz in short sentences. The celesta says exactly what it means and then stops.",
        "It is played from the doorway, with its coat on.",
        "In the second part it takes one step into the room. Try not to stare."}}},
    {"elwyenSad", {"The Mermaid", {
        "A shanty for forty sailors, sung slowly by one girl. All the words are right.",
        "{Ï} I combed out my hair on the cold harbour stone,\n{Ï} and I sang it in parts, and I sang it alone.",
        "She leaves the gaps for the chorus, just in case."}}},
    {"temple", {"Still Ruins", {
        "One monk's chant, in a hall built for a hundred. The echo does what it can.",
        "Later on, the sun comes in through the roof.",
        "Ola prayed for years that the hole might be mended, and is now rather glad that nobody was listening."}}},
    {"awkward", {"Awkward", {
        "Two instruments begin to speak at once. Both stop.",
        "No, after you.",
        "The bassoon looks at its shoes."}}},
    {"faith", {"Faith", {
        "Enki's tune comes home in the major, and this time the loom answers it.",
        "The last chord does not quite shut. It has been left like that on purpose, with the hall lamp on."}}},
    {"corvin", {"Corvin", {
        "An ocarina, let off the lead.",
        "In the middle it keeps stopping on his father's chords, like a dog at a gate where someone used to live.",
        "Then it sees a stick."}}},
    {"boss2_intro", {"Longing", {
        "Emeela's tune, slowed down until it has set hard.",
        "It used to be a question. It has been asked so often, so quietly, that it has worn into an answer.",
        "{Ï} There's a thread for the fisher, a thread for the sea,",
        "{Ï} and I've counted them twice, and there's none left for me.",
        "Its last chord is also the first step of {Be Now}. It was that close all along."}}},
    {"boss2", {"Be Now", {
        "The same tune, at the same pulse, finding that it has feet.",
        "Near the end the loom's six notes come round, and there is a gap in them of just her shape.",
        "{Ï} You're not off the edge, you're the edge, and you hold;\n{Ï} come in from the doorway, you're letting in "
        "cold."}}},
};
// clang-format on

} // namespace nl
