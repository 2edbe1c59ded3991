#include "code/data/texts/Encyclopaedia.h"

namespace nl {

// clang-format off
const std::map<std::string_view, std::string_view> Encyclopaedia::BATTLE_TIPS{
    {"corvin0",
     "Corvin is thoroughly {ÓReal} and {ßJolly}, so a Real summon such as {Leafish} is twice as strong from him. "
     "Abstract skills go straight over his head, which is the safest place for them."},
    {"corvin1",
     "The Hero's {Ecstasy} is Blissful and {ßJolly}, and so is he. It grows as he gets excited.\n\n"
     "The trousers make him {impressionable}: every rune shift counts double. One Grave remark can spoil his aim, and "
     "one {Cheer up!} puts it right."},
    {"corvin2",
     "Corvin's {Ecstasy} works wonders on {ßJolly} foes and very little on {ÝGrave} ones. For those, give him a "
     "{ÓReal} totem to summon.\n\n"
     "With the Stick he can {Help} an exhausted friend straight back up, at full willpower."},
    {"corvin3",
     "With a god for a lodger, Corvin is a step less Real and less Jolly than he was. {Ecstasy} still suits him.\n\n"
     "Rohoph's {Heal} is a {ÝGrave} spell, so it does most for Deugan and Emeela. If they are already exhausted, hold "
     "out the Stick and {Help}."},
    {"enki0",
     "Enki is {ØAbstract}, {ÜFeeling} and {ßJolly}, all as far as they go, and his summons are a quarter stronger "
     "than other people's.\n\n"
     "He gets excited twice as fast, too. That is splendid for {Ecstasy}, and less so when something is about to land "
     "on him."},
    {"deugan1",
     "Deugan's {Fret} excites its target, so that everyone's next skill lands harder. It builds most rapport with "
     "{ÝGrave} foes.\n\n"
     "His summons are strong, but he gets worked up twice as fast as anyone. Give him a {Heart} totem, and {Relax} if "
     "he has learnt how."},
    {"deugan2",
     "Deugan has grown into his worries. {ÝGrave} totems such as {Coconoct} suit him, and his summons are a quarter "
     "stronger.\n\n"
     "{Fret} wakes up a foe that is too calm to listen. When his own heart is racing, {Relax} before somebody notices."},
    {"meraeadyth0",
     "PUP and the cartridges are {calm-powered}, so keep Meraeadyth unruffled. Use {Dream Gas} on calm foes and "
     "{Incendiary} on excited ones, and mind which {All} you press.\n\n"
     "In her coat, potions do twice as much. A {Minty} one settles her nicely."},
    {"meraeadyth1",
     "Meraeadyth is still {calm-powered}, and now has {Reason}. It makes every foe a step more {ÙTough}, which is just "
     "what PUP, {Incendiary} and more Reason want.\n\n"
     "It is the last thing that Emeela's {Care} wants, so agree on a plan."},
    {"sylvia0",
     "Sylvia's {Verdant Vitality} restores the whole party and calms it a little. It works best when she and they are "
     "calm already, so cast it early.\n\n"
     "No mood takes hold of her, and nothing excites her but losing willpower. Many things have tried."},
    {"emeela1",
     "{Care} restores a friend or builds rapport with a foe, and makes either more {ÜFeeling}, so the next Care does "
     "more. {Difference} makes a foe her opposite, but empties its rapport.\n\n"
     "Give her a {ÅSorrow} totem: she summons those at double strength, and all others at half."},
    {"collie0",
     "Collie has brought no spells, only enthusiasm, so put a totem on her {Mind}.\n\n"
     "She is very {ÓReal} and very {ßJolly}, and the uniform favours {ÄCreation}. {Leafish} or {Fungoblin} would "
     "get a gold star."},
    {"MONSTER",
     "It has been under the bed for years and nobody has once said goodnight.\n\n"
     "It is made of {ÃDestruction}, which {ÂBliss} disarms, so cast {Ecstasy}. The first may not do much. Keep going: "
     "the more excited you both get, the better it works."},
    {"PHANTOMARE",
     "It is as {ÝGrave} as can be, so a Jolly spell like Ecstasy goes in one eyehole and out of the other.\n\n"
     "Cast {Cheer up!} on it first, twice if you can, or try a {summon}. Best of all is its own totem, on {Enki's "
     "Mind}.\n\n"
     "Its Spook makes you Graver too, so keep an eye on your own runes."},
    {"god0",
     "It scolds four times, {plots} twice, {laughs}, and then lets fly with Twisted Love.\n\n"
     "While it plots, nothing can move it. Spend those turns casting {Peace} on the whole party: a calm heart has "
     "little to fear.\n\n"
     "The laugh leaves it wildly excited and {ßJolly}. Once the blow has passed, {Cheer up!} your own side, let "
     "yourselves get excited, and give it all the {Ecstasy} you have."},
    {"LEAFISH",
     "It fears that it is one leaf among many. It is a little {ÔReal} and a little {ÞJolly}, so {Ecstasy} goes down "
     "well, and so does meeting another {Leafish}.\n\n"
     "It needs little rapport. Calm one at a time, and there will be fewer to answer back."},
    {"FUNGOBLIN",
     "It is a little {ÚTough} and a little {ÞJolly}: try {PUP}, {Incendiary} or {Ecstasy}.\n\n"
     "Its Poison leaves you excited, which is useful to Corvin and ruinous to Meraeadyth. Its totem is a strong one, "
     "but misses unless you {react}."},
    {"COCONOCT",
     "It is deeply {ÝGrave}, and Ecstasy only embarrasses it. Deugan's {Fret} speaks its language, and the "
     "{ÀCourage} of {Incendiary} is strong against its Fear.\n\n"
     "Each Spook makes you Graver, so the next one hurts more. Do not dawdle."},
    {"RABBISH",
     "It is very {ÜFeeling} and very {ßJolly}. {Ecstasy} is exactly what it hoped you would say. Tough skills, such "
     "as PUP's, just make its ears droop.\n\n"
     "Being Cute! costs you no willpower, but it calms you, and takes the wind out of your spells."},
    {"ANXARK",
     "It {feeds} on Deugan. While he is more than half excited, every bite undoes your rapport. While he is calmer "
     "than that, every bite {builds} it, and the calmer the better.\n\n"
     "Have Deugan wear {Sylvia's Talisman} and {Relax}, every turn. The others need only keep him on his feet."},
    {"MODESTOAT",
     "It is very {ÓReal}, very {ÜFeeling} and already flustered, so a little goes a long way. Try {Care}, or summon "
     "{Leafish} or {Rabbish}.\n\n"
     "Tough skills only send it further behind its tail. Its Fret is hardest on the Grave."},
    {"GRUUL",
     "It is as {ÓReal} and {ÙTough} as last week's porridge. {PUP}, {Reason} and {Leafish} all get through. Care "
     "hardly does, until it has softened.\n\n"
     "Do not soften it while anyone has a {Gruul} on their Mind: it will shake off its rapport and show them how it is "
     "done."},
    {"CELESTYKE",
     "It is {perfectly calm}, so most skills do nothing at all. Wake it with {Fret} or {Incendiary} and follow with "
     "{Ecstasy}, or use {Dream Gas}, which likes a calm target.\n\n"
     "Its Zen is hardest on the calm, and weakens as it gets excited."},
    {"FLOWL",
     "It is wholly {ØAbstract}. {Dream Gas} suits it, as do the totems of {Flowl} and {Cantramp}; Real skills are "
     "beneath it.\n\n"
     "Each piece of Wisdom makes you more Abstract, and more open to the next. Real people can nod and think about "
     "lunch."},
    {"LAVENDEER",
     "It is full of {ÅSorrow} and very {ÜFeeling}. {Care} reaches it, and a {Rabbish} reaches it best, since Creation "
     "consoles Sorrow.\n\n"
     "Calm it early. Its scent makes the whole party drowsy, and its Difference takes half of anyone's willpower."},
    {"CANTRAMP",
     "It arrives {fully excited}, so it usually rejects you before you can say hello. {ÓReal} people hardly feel it; "
     "Emeela feels it badly.\n\n"
     "It needs very little rapport. One word of {Care} will often do."},
    {"MISFITOUCANT",
     "While it is wholly {ØAbstract}, it rejects everyone at once. Have Emeela, in her {Blue Hood}, begin with "
     "{Difference}. That empties its rapport, so do it first.\n\n"
     "It will then be {ÙTough}, and suppress whatever you build. {Care} for it until it is Feeling again, and go on "
     "caring.\n\n"
     "Do not rouse it {fully}, or it will End someone's part for six turns. {Dream Gas} settles it."},
};
// clang-format on

} // namespace nl
