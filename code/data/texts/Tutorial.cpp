#include "code/data/texts/Encyclopaedia.h"

namespace nl {

// A tip must fit the smallest screen with a page line under it: 16 lines, the blank ones between paragraphs included.
// clang-format off
const std::vector<Encyclopaedia::Lesson> Encyclopaedia::TUTORIAL{
    {"ABOUT", 1, "About", {
        "Welcome to {Nightloom}, a story about feelings and what becomes of the ones that nobody will own up to.",
        "There are battles, but nobody is beaten. You win by understanding the other side until it calms down. This is "
        "harder than hitting it.",
        "The story comes in {episodes}. Play them in order and your progress goes with you, or start any of the three "
        "afresh from the title screen."}},
    {"DIALOGUE", 1, "Dialogue", {
        "People in Nightloom have a lot to say. {Tap} or {click} anywhere to finish a line, and again for the next. "
        "Outside battle, {X} does the same, and holding {Z} hurries everyone along.",
        "Heard it before? The {fast-forward} button runs through a scene until you press it again. Tips like this one "
        "pay no attention to keys. {Tap or click anywhere to close them.}"}},
    {"MOVING", 1, "Moving", {
        "{Drag} anywhere, with a finger or the mouse, and keep holding to run that way. Drag another way to turn, and "
        "let go to stop.",
        "Or walk with the {arrow keys}, holding {Z} to run.",
        "Walk off the edge of a place to reach the next. To open a door, face it and {tap}, or press {X}. {Tap} or "
        "{click} to close this and set off."}},
    {"INTERACTING", 1, "Interacting", {
        "Stand facing someone or something, then {tap} or {click} anywhere, or press {X}. It is what you face that "
        "counts, not where you tap.",
        "That is how you talk, read signs and open chests. Try it on the furniture too. Most things have been waiting "
        "years to be asked. {Tap} or {click} to close this and have a go."}},
    {"DICTIONARY", 1, "Dictionary", {
        "When somebody uses an uncommon word, a {book} hangs in the top left corner. Tap or click it, then a word, to "
        "find out what they meant. The book is bright while there is a word that you have not looked up. Nobody will "
        "know you checked."}},
    {"AGITATION", 1, "Agitation", {
        "A feeling that nobody will feel drifts loose, knots, and comes alive as a {miasmon}. It is not wicked. It is "
        "{agitated}, and it lashes out as you would if you were all elbows and no explanation.",
        "In Nightloom you do not fight a knot: you {calm} it. Show it a feeling that it recognises, and it will come "
        "loose by itself. Battles are played by {tap} or {click} alone, even the talking. The keyboard may have a "
        "rest."}},
    {"RAPPORT", 1, "Rapport", {
        "Each foe has a box at the top of the screen. Its bar is {rapport}: how well it feels understood. It starts "
        "empty, and your skills fill it.",
        "When the bar is full, the foe is {calmed}. Calm them all to win. Most miasmon then leave you a {totem}, and "
        "will lend a hand if you wear it."}},
    {"WILLPOWER", 1, "Willpower", {
        "Your own boxes, at the bottom, show {willpower}. Foes' skills wear it down.",
        "At 0 you are {exhausted}: you sit out three turns, then get up as good as new.",
        "If the whole party is exhausted at once, the game is over, and there is no running away. Save often.",
        "Willpower is restored after every battle."}},
    {"TARGETING", 1, "Targeting", {
        "On your turn, {tap} or {click} a button of the wheel to read about it, and again to choose it.",
        "Then tap your target's pulsing {box}, at the top or bottom of the screen, not the creature. To think again, "
        "tap the wheel.",
        "Many spells offer an {All} button. The potency is shared out, but each target gets the whole of any other "
        "effect."}},
    {"MENU", 1, "The Menu", {
        "Tap with {two fingers}, or press {Enter}, to bring down the quick menu.",
        "{Menu} leads to equipment, potions and the encyclopaedia, which keeps these tips. {Chat} hears the party out, "
        "{Save} saves, and {Quit} leaves without saving. Tap or click the one you want.",
        "The battle wheel has a Menu button too. Changing equipment there does not use up your turn."}},
    {"MIND", 1, "Mind Zidiriv", {
        "In the menu, tap a character, then their {Mind} slot, then a totem {twice}. That miasmon is now on their mind, "
        "and will not be shifted.",
        "In battle it sits in the middle of the wheel. {Summon} it to build rapport with one foe, as often as you "
        "like.",
        "A summon has the totem's own sentiment and rune, so a change of Mind can reach a foe that your spells cannot."}},
    {"HEART", 1, "Heart Zidiriv", {
        "A totem in the {Heart} slot looks after its wearer. Its passive ability is always at work.",
        "When a foe aims a skill at the wearer, tap or click as the red {ëTAP!} appears. The miasmon leaps in the way and "
        "takes the edge off. With an empty Heart, you cannot react to foes at all."}},
    {"ABILITIES", 1, "Abilities", {
        "A totem gives a {êpassive} ability, which works by itself, and a {ëreaction}, which needs your timing. It "
        "has one pair for the Mind and another for the Heart.",
        "An outfit has a {íboon} and a {ìdrawback}, like most clothes. Each {memento} lets you cast one spell. Tap "
        "any of them in the menu to read what it does."}},
    {"REACTIONS", 1, "Reactions", {
        "Just before a skill lands, a big red {ëTAP!} may flash over the screen. {Tap} or {click} anywhere while it shows to "
        "react: with your Mind totem when you summon, or your Heart totem when a foe picks on you.",
        "You have {one try} for each skill, and a tap that comes too early spends it. Drumming on the screen is "
        "therefore no use, however brave it sounds."}},
    {"EXCITEMENT", 1, "Excitement", {
        "The beating heart in each box shows {excitement}: small and grey when calm, big and quick when worked up.",
        "A skill's potency is multiplied by the excitement of {both} its user and its target.",
        "So excited people move others more, and are more easily moved themselves.",
        "If either is perfectly calm, most skills build and drain {nothing}."}},
    {"EXCITEMENTE1", 1, "Excitement eg. 1", {"@helpExcitement1"}},
    {"EXCITEMENTE2", 1, "Excitement eg. 2", {"@helpExcitement2"}},
    {"EXCITEMENTE3", 1, "Excitement eg. 3", {"@helpExcitement3"}},
    {"EXCITEMENT2", 1, "Excitement 2", {
        "Losing willpower is exciting, and so is gaining rapport. Left alone, a battle gets louder and louder.",
        "Some skills change excitement directly. {Enthuse} and {Fret} raise it; {Peace}, {Bravery} and {Relax} bring "
        "it down.",
        "Calm the party when something big is coming. Get excited when it is your turn to be heard."}},
    {"EXCITEMENT3", 1, "Excitement 3", {
        "In each round, the {most excited go first}, as at any dinner table. The order is shown along the top as the "
        "round begins.",
        "Everyone starts a battle at their own resting excitement. Some people are born at a simmer, and a bad day can "
        "turn anyone up or down."}},
    {"RUNES", 1, "Runes", {
        "The three {runes} in each box tell a personality: {ÓReal} or {ØAbstract}, {ÙTough} or {ÜFeeling}, and "
        "{ÝGrave} or {ßJolly}.",
        "Every skill has one rune, before its name. It is stronger when its user or its target {leans the same way}, "
        "and weaker when they lean the other. A joke needs someone to tell it and someone to get it."}},
    {"RUNESE1", 1, "Runes eg. 1", {"@helpRunes1"}},
    {"RUNESE2", 1, "Runes eg. 2", {"@helpRunes4"}},
    {"RUNESE3", 1, "Runes eg. 3", {"@helpRunes2"}},
    {"RUNESE4", 1, "Runes eg. 4", {"@helpRunes3"}},
    {"RUNES2", 1, "Runes 2", {
        "Each rune has five steps, like this: {Ý è Õ Þ ß}. The one in the middle is neutral, and changes nothing.",
        "One step towards a skill's rune makes it {×1.5}, and two steps {×2}. One step away makes it {×0.5}, and two "
        "{×0.25}.",
        "User and target both count, so a perfect match is four times as strong."}},
    {"RUNES2", 1, "Runes 3", {
        "The first rune is {Eccentricity}.",
        "{ÓÔReal} people look at a cloud and bring the washing in.",
        "{ÖØAbstract} people look at a cloud and get wet.",
        "Overgrow and Pain are Real skills. Dream Gas and Difference are Abstract."}},
    {"RUNES3", 1, "Runes 4", {
        "The second rune is {Sensitivity}.",
        "{ÙÚTough} people say that it is only a scratch.",
        "{ÛÜFeeling} people ask whether the bramble is all right.",
        "Rage and Incendiary are Tough skills. Care and Peace are Feeling."}},
    {"RUNES4", 1, "Runes 5", {
        "The third rune is {Vivacity}.",
        "{ÝèGrave} people think that a picnic is a lot to go wrong.",
        "{ÞßJolly} people think that the wasps were the best bit.",
        "Fret and Spook are Grave skills. Ecstasy and Bravery are Jolly."}},
    {"RUNES6", 1, "Runes 6", {
        "Nobody is stuck as they are. Some skills {shift} their target's runes until the battle ends.",
        "{Cheer up!} moves anyone two steps towards {ßJolly}. Cast it on a gloomy foe, and Ecstasy will suddenly make "
        "sense to it.",
        "Foes can shift you too. If a favourite spell has gone feeble, look at your own runes."}},
    {"RUNES7", 1, "Runes 7", {
        "Runes work {both ways}. Whatever makes your Jolly skills strong also leaves you wide open to a foe's.",
        "So lean {away} from what a foe casts, and it will mostly slide off. Many totems move a rune one step for as "
        "long as they are worn."}},
    {"RUNES8", 3, "Runes 8", {
        "{Difference} turns its target's runes into the exact {opposite} of its user's. Some foes behave quite "
        "differently once they are somebody else.",
        "It is a hard thing to hear. A foe loses {all its rapport}, so say it first and be kind afterwards. A party "
        "member loses half their willpower."}},
    {"SENTIMENTS", 1, "Sentiments", {
        "@sentimentsCycle",
        "Everyone, and every skill, has a {sentiment}.",
        "Each is strong against the next in the ring."}},
    {"SENTIMENTS2", 1, "Sentiments 2", {
        "{ÀCourage} faces {ÁFear}; Fear spoils {ÂBliss}.",
        "Bliss disarms {ÃDestruction}, which undoes {ÄCreation}.",
        "Creation consoles {ÅSorrow}; Sorrow saps Courage.",
        "That way round a skill is {×1.5}; backwards, {×0.75}.",
        "A target of the skill's own sentiment takes {×1.25}.",
        "A user of the skill's own sentiment gives {×1.2}."}},
    {"MOODS", 1, "Moods", {
        "Some skills and potions put you in a {mood}. Your heart glows in its colour.",
        "A mood {doubles} skills of its sentiment, whether you cast them or they are cast at you.",
        "In the same way, it {halves} skills of the sentiment that it is strong against.",
        "It lasts until another takes its place, you are exhausted or the battle ends. {Relax} cures a Fearful one."}},
    {"MOODS2", 1, "Moods 2", {
        "{ÀBrave} doubles Courage, halves Fear.",
        "{ÁFearful} doubles Fear, halves Bliss.",
        "{ÂBlissful} doubles Bliss, halves Destruction.",
        "{ÃDestructive} doubles Destruction, halves Creation.",
        "{ÄCreative} doubles Creation, halves Sorrow.",
        "{ÅSorrowful} doubles Sorrow, halves Courage."}},
    {"BODYTYPES", 1, "Forms", {
        "@bodyTypesChart",
        "Every miasmon has two of these twelve {forms}. Its icon takes the shape of the first and the colour of the "
        "second."}},
    {"BODYTYPES2", 1, "Forms 2", {
        "A miasmon listens best to something that looks like family.",
        "A {summon} can build 10% more rapport for each form that it shares with its target. Against its own species, "
        "it always has the full {20%}.",
        "Forms make no difference to spells, nor to anyone who is not a miasmon."}},
    {"EMOTES", 1, "Emotes", {
        "You need not do any sums. While you choose a target, a {face} by each box shows how strongly the skill would "
        "land there.",
        "A blank grey face means hardly at all. Each happier one is about {twice} the last, all the way up to hearts "
        "for eyes. It costs nothing to try every skill and compare faces."}},
    {"INTEGRATION", 1, "Integration", {
        "Spend time with a feeling and it becomes part of you. This is {integration}.",
        "You earn a point with a species for each point of rapport it builds for you, and of willpower you lose when "
        "it leaps to your guard.",
        "As the points grow, so do all your summons against that species.",
        "At {600} you gain its {îboon} for good, worn or not. Everyone keeps their own score."}},
    {"CHAT", 1, "Chatting", {
        "The party has opinions. Open the quick menu ({two fingers}, or {Enter}) and choose {Chat} to hear one "
        "person's thoughts, or two people's argument.",
        "A bright tile has something that you have not heard. A chime and a sign at the top right mean that there are "
        "new chats. If you are lost, somebody usually knows the way."}},
    {"BATTLETIPS", 1, "Tips", {
        "Stuck? On your turn, before you choose a skill, {tap} or {click} anyone's {box} for a tip about them, friend "
        "or foe. It does not use up the turn, and it is not cheating. It is called taking an interest."}},
    {"ENCOUNTERS", 2, "Encounters", {
        "Where miasma is thick, {vortices} rise up the screen. The icons on each show which miasmon are inside.",
        "If one reaches the {top}, a battle begins. {Tap} or {click} it on the way to pop it.",
        "So you may choose your company: pop the ones that you can do without, and let through any whose totem you "
        "want."}},
    {"OBELISKBAR", 2, "Obelisk Bar", {
        "The {obelisk} at the bottom left winds in every vortex that you pop.",
        "They come faster and faster, but {36} will fill it.",
        "A full obelisk glows, and no new vortices rise for the {half a minute} that it takes to empty.",
        "A battle empties it too, at twice the speed. The more you had popped, the longer the peace afterwards."}},
    {"CALMPOWER", 2, "Calm-Powered", {
        "A few skills are {calm-powered}: the less excited their user, the stronger they are. Meraeadyth builds no "
        "other kind, and so PUP and all her cartridges work best while she is bored.",
        "Most still need an excited target. {Dream Gas} and {Verdant Vitality} do not: they want calm at both ends."}},
    {"POEMS", 2, "Poems", {
        "Every wild species has a {poem} of three lines, and somebody has left the lines in separate chests.",
        "Find the {stone bud} that shows its shadow. Tap a slot, then a line, until the poem reads from top to bottom. "
        "Wrong guesses cost nothing.",
        "The first line ends with a dash, the second with a comma and the last with a full stop. Poets are tidier than "
        "they look."}},
    {"POEMS2", 2, "Poems 2", {
        "A finished poem opens the bud and calls up the species' {àparagon}, gilded and grand, which needs {four "
        "times} the rapport. It comes at your very next tap, so save before you begin.",
        "Calm it to win its totem, whose summon is {20%} stronger than the plain one. The poem goes into your "
        "bestiary."}},
    {"POTIONS", 2, "Potions", {
        "You have six bottles. On the menu's {Potions} page, choose one, then two miasmon from your inventory, or the "
        "same one twice. Each lends two {flavours}.",
        "Nothing is used up, and they rather enjoy it. Refill your bottles as often as you like.",
        "In battle, drink from the wheel's {Potions} button. Drinking takes your turn, and so does brewing."}},
    {"POTIONS2", 2, "Potions 2", {
        "Tap a flavour to learn what it does. {Medicinal} restores willpower, {Spicy} excites and {Minty} calms. The "
        "others shift a rune or bring on a mood.",
        "{Opposite} flavours cancel out, and so do two different moods. If just two flavours are left, both are "
        "{doubled}. Leafish with Rabbish is a good start: the mint and the spice go, and the medicine stays."}},
};
// clang-format on

} // namespace nl
