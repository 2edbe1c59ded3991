#include "code/data/texts/Dictionary.h"

namespace nl {

// A word class in braces marks a sense that belongs to Veyrholm.
// clang-format off
const std::vector<Dictionary::Term> Dictionary::WORDS{
    {"Veyrholm", "Veyrholm", "VAYR-holm", {
        "1. {Noun} - The world: a ring of islands, called Petals, around the Nexus. Most of it is sea, and the rest "
        "is somebody's way home."}},
    {"Petals?", "petal", "PET-ul", {
        "1. {Noun} - One of the islands of Veyrholm. The people of each are privately sure that theirs is the one on "
        "top.",
        "2. Noun - One of the coloured parts of a flower."}},
    {"Nexus", "Nexus", "NEK-sus", {
        "1. {Noun} - The middle of Veyrholm, where the Atonae work the Nightloom. No boat has ever got any nearer to "
        "it.",
        "2. {Noun} - The place at the far end of any dream where it is tied on.",
        "3. Noun - A point at which many things meet.",
        "4. Noun - A link between one thing and another."}},
    {"Aster", "Aster", "AS-ter", {
        "1. {Noun} - The great flower that Veyrholm would look like, if there were anywhere to stand back to.",
        "2. Noun - A garden flower like a daisy that has come into money."}},
    {"miasma", "miasma", "mee-AZ-muh", {
        "1. {Noun} - Loose thread from the sky. A feeling that someone refuses to feel cannot be woven into a dream, "
        "so it drifts down and gets on everything."}},
    {"Zidiriv", "miasmon", "mee-AZ-mon", {
        "1. {Noun} (plural: miasmon) - A knot of miasma that has come alive; in the old tongue, a {Zidiriv}. Pulling "
        "only makes it tighter. Recognise it and it loosens, leaving a totem."}},
    {"Sentiments?", "sentiment", "SEN-tih-munt", {
        "1. {Noun} - One of the six colours that feelings come in: Courage, Fear, Bliss, Destruction, Creation and "
        "Sorrow. Everyone has them all, but is mostly made of one."}},
    {"Sentimancy", "sentimancy", "SEN-tih-man-see", {
        "1. {Noun} - The art of feeling a sentiment so clearly that somebody else gets some. Done with a memento, it "
        "is a spell. Done without, it is a toddler."}},
    {"Spirits?", "spirit", "SPIH-rit", {
        "1. {Noun} - The part of a person that goes out at night to dream, and comes back with its socks wet."}},
    {"Minds?", "mind", "MYND", {
        "1. {Noun} - The front room of a person, where thoughts are received. A miasmon that is kept on the Mind can "
        "be summoned; one taken to Heart stands guard."}},
    {"Aolmna", "Aolmna", "ay-OLM-nuh", {
        "1. {Noun} - The first thread, strung on the Nightloom before there was anyone to dream. Nobody has found "
        "either end. People swear by it when they drop things."}},
    {"Atonae", "Atonae", "AT-oh-nay", {
        "1. {Noun} (plural) - The six gods who weave each day's feelings into that night's dreams, one for each "
        "sentiment. They have shared a bench since time began, and it shows."}},
    {"Barbari", "barbari", "bar-BAH-ree", {
        "1. {Noun} (plural) - Travelling shearers who once went from Petal to Petal, trimming miasma off the hedges. "
        "It grew back thicker, but they also did beards."}},
    {"Bold", "Bold", "BOHLD", {
        "1. {Noun} - The people who say what they feel, often while it is still arriving. They think the Meek "
        "mysterious, and have told them so."}},
    {"Meek", "Meek", "MEEK", {
        "1. {Noun} - The people who keep what they feel, folded, for a special occasion. They have an opinion of the "
        "Bold."}},
    {"Mhandisi", "Mhandisi", "m-han-DEE-see", {
        "1. {Noun} - The people who mend things: nets, pots, quarrels and dreams. It is unwise to leave one alone "
        "with a wobbly table if you want to talk."}},
    {"Varnyn", "Varnyn", "VAR-nin", {
        "1. {Noun} - A native of the northernmost Petal, where the summer sun never sets and dreams must be had by "
        "appointment."}},
    {"Sindrels?", "Sindrel", "SIN-drul", {
        "1. {Noun} - A small grey moth that eats dreams at dawn, starting with the part that made sense."}},
    {"Elarna", "Elarna", "eh-LAR-nuh", {
        "1. {Noun} - The first star of the evening, said to be the lamp that the Atonae work by. In Gemsand it means "
        "bedtime, and is widely disputed."}},
    {"Obelisks?", "obelisk", "OB-uh-lisk", {
        "1. {Noun} - A tall stone spindle that winds in loose miasma before it can knot. It is tended by Cherubim and "
        "leant on by everyone else."}},
    {"Gods?", "god", "GOD", {
        "1. {Noun} - One of the Atonae. It is less a rank than a night shift.",
        "2. Noun - Any being thought to be in charge of things, if only by itself."}},
    {"Cherub(im)?", "cherub", "CHEH-rub", {
        "1. {Noun} (plural: cherubim) - A warden in white and gold, who tends the obelisks, calms stray knots and "
        "spends a great deal on soap."}},
    {"Seraph(im)?", "seraph", "SEH-ruf", {
        "1. {Noun} (plural: seraphim) - A cherub who has been so good at the work as to be given a desk instead."}},
    {"Mottos?", "motto", "MOT-oh", {
        "1. {Noun} - The thing that a person says most. In Veyrholm your friends choose it, and stitch it in your "
        "collar.",
        "2. Noun - A short saying to live by."}},
    {"MotAs?", "MotA", "MOH-tuh", {
        "1. {Noun} - Mender of the Aster: the letters that a master Mhandisi may put after their name. The "
        "certificate comes torn, as the last part of the test."}},
    {"mementos?", "memento", "meh-MEN-toh", {
        "1. {Noun} - A keepsake so soaked in one feeling that its owner can cast it as a spell. To anyone else it is "
        "a stick.",
        "2. Noun - Something kept to remember a person or a time by."}},
    {"Unisis", "unisis", "yoo-NY-sis", {
        "1. {Noun} - The sharing of one dream, or one head, by two people. The Mhandisi do it for a living, and always "
        "wipe their feet."}},
    {"affinity", "affinity", "uh-FIN-ih-tee", {
        "1. Noun - A natural liking or likeness, as between a boy and a puddle."}},
    {"behove", "behove", "bih-HOHV", {
        "1. Verb - To be the right and proper thing for someone to do. It would behove you to say “ought” instead."}},
    {"cervine", "cervine", "SUR-vyne", {
        "1. Adjective - Of or like a deer: graceful, watchful, and suddenly somewhere else."}},
    {"coalesced?", "coalesce", "koh-uh-LESS", {
        "1. Verb - To come together into one thing, like raindrops on a window or sweets in a pocket."}},
    {"copious", "copious", "KOH-pee-us", {
        "1. Adjective - Plentiful; enough, and then the same again."}},
    {"dashing", "dashing", "DASH-ing", {
        "1. Adjective - Daring and stylish; likely to arrive by the window when there is a perfectly good door."}},
    {"divine", "divine", "dih-VYNE", {
        "1. Adjective - Of, from or like a god.",
        "2. Adjective - Very nice indeed. Said of cake.",
        "3. Verb - To find something out by insight, or by guessing with a straight face."}},
    {"devout", "devout", "dih-VOWT", {
        "1. Adjective - Believing deeply, and turning up even when it rains."}},
    {"dreams?", "dream", "DREEM", {
        "1. {Noun} - A night's length of cloth, woven by the Atonae from what you felt that day.",
        "2. Noun - The story that you are told while asleep, in which the school is also a boat.",
        "3. Noun - A dear hope.",
        "4. Verb - To have either kind."}},
    {"innate", "innate", "ih-NAYT", {
        "1. Adjective - There from birth, not learnt; woven in, not sewn on."}},
    {"ecstasy", "ecstasy", "EK-stuh-see", {
        "1. Noun - Joy too big to keep still in. See any dog, when you have been gone for five minutes."}},
    {"leonine", "leonine", "LEE-uh-nyne", {
        "1. Adjective - Of or like a lion, particularly about the hair."}},
    {"ludicrous", "ludicrous", "LOO-dih-krus", {
        "1. Adjective - So silly that you have to laugh. Often said of trousers."}},
    {"lupine", "lupine", "LOO-pyne", {
        "1. Adjective - Of or like a wolf. A lupin is the one that you can safely put in a vase."}},
    {"pacify", "pacify", "PAS-ih-fy", {
        "1. Verb - To bring peace to someone who is angry or upset. Seldom done by telling them to calm down."}},
    {"penchant", "penchant", "PON-shon", {
        "1. Noun - A fondness for something, of the kind that your friends have noticed."}},
    {"pious", "pious", "PY-us", {
        "1. Adjective - Very respectful of the gods; sometimes, of being seen to be."}},
    {"rapport", "rapport", "ra-POR", {
        "1. Noun - The ease between two who understand each other. Build enough with a knot and it comes undone."}},
};
// clang-format on

} // namespace nl
