/*
 * Turns the first line of a member's menu conversation into a thought and shows it in a bubble
 * above the equipment. Thought::of() finds the words, the voice and the mood, and gives nothing if
 * there is no line to show. The constructor writes the words first, because their height decides
 * the size of the frame that is then slipped in beneath them. Only a deity's bubble changes after
 * that, through update().
 */
#include "code/gui/menu/ThoughtBubble.h"

#include "code/conv/Conversation.h"
#include "code/conv/Speaker.h"
#include "code/data/Character.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Place.h"
#include "code/gui/widgets/Glow.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"

namespace nl {
namespace {

constexpr Point CORNER{124, 4};
constexpr double RIGHT_MARGIN = 6;
// With CORNER this ends the bubble at 4 + 36 = 40, a little above the equipment rows, which start
// at 44.
constexpr double HEIGHT = 36;
constexpr Point TAIL_AT{1, 24};
constexpr Point TEXT_AT{10, 8};
constexpr double BORDER_WIDTH = 1;
constexpr int TIGHT_SPACING = 1;

constexpr Rgb FILL = 0xEAE3DB;
constexpr Rgb BORDER = 0x857464;
constexpr Rgb DIVINE_FILL = 0x5C5752;
constexpr double HALF_GLOW = 0.4;

double bubbleWidth() {
    return Screen::W - CORNER.x - RIGHT_MARGIN;
}

std::shared_ptr<ConvNode> firstLineOf(const std::string& name) {
    const auto stored = Place::episode->findConvByName(name);
    if (!stored) {
        Log::warn("The conversation {} is missing", name);
        return nullptr;
    }
    // Walks a copy, so that the stored conversation stays at its start and the next redraw can
    // find its first line afresh.
    const auto walk = stored->clone();
    walk->silent = true;
    walk->next();
    if (!walk->alive || !walk->current || walk->current->mode == ConvNode::MODE_ACTION) {
        Log::warn("The conversation {} reaches no line", name);
        return nullptr;
    }
    return walk->current;
}

} // namespace

std::optional<Thought> Thought::of(const std::string& characterId) {
    const auto line = firstLineOf("menu_" + characterId);
    if (!line) {
        return std::nullopt;
    }
    const Speaker speaker = Speaker::parse(line->speaker);
    const Character* speaking = Character::find(speaker.id);
    return Thought{
        .words = replaced(Misc::properLinebreaks(line->words), '\n', ' '),
        .voice = speaking ? speaking : Character::find(characterId),
        .divine = speaking && speaking->isDeity(),
        .mood = speaking ? std::optional(std::pair(speaker.pose, speaker.face)) : std::nullopt,
    };
}

ThoughtBubble::ThoughtBubble(const Thought& thought) : Container(CORNER.x, CORNER.y) {
    if (thought.divine) {
        // Divine words are written twice in the same place, in two fonts. The first copy is kept
        // in divineGlow_ and pulses, while the second stays steady and gives the frame its height.
        // Calling update() here sets the first alpha before the bubble is shown.
        divineGlow_ = write(thought, Label::FONT_DIVINE);
        drawFrame(DIVINE_FILL, thought.voice->voiceColour, heightFor(*write(thought, Label::FONT_DIVINE_DOTLESS)));
        update();
    } else {
        drawFrame(FILL, BORDER, heightFor(*write(thought, Label::FONT_STANDARD)));
    }
}

void ThoughtBubble::update() {
    if (divineGlow_) {
        divineGlow_->setAlpha(Glow::glow(HALF_GLOW, HALF_GLOW));
    }
}

double ThoughtBubble::heightFor(const Label& words) {
    // A third line, as on a narrow screen, lowers the bottom edge as far as the slots allow.
    return std::max(HEIGHT, TEXT_AT.y + words.textHeight + BORDER_WIDTH);
}

void ThoughtBubble::drawFrame(Rgb fill, Rgb border, double height) {
    // Beneath the words, which were measured first.
    const auto tail = std::make_shared<Container>(TAIL_AT.x, TAIL_AT.y);
    // Both go in at 0, so the box, inserted later, ends up lowest, with the tail over its border
    // and the words on top.
    insert(tail, 0);
    insert(std::make_shared<RoundedBox>(Rect{0, 0, bubbleWidth(), height}, fill, border), 0);
    tail->rotation = toRadians(90);
    tail->add(Assets::guimg("talkBoxTail"))->tint = fill;
    tail->add(Assets::guimg("talkBoxTailBorder"))->tint = border;
}

std::shared_ptr<Label> ThoughtBubble::write(const Thought& thought, std::string_view font) {
    const Label::Colours colours{thought.voice->voiceColour, thought.voice->stressColour};
    const double width = bubbleWidth() - 2 * TEXT_AT.x;
    auto words = std::make_shared<Label>(thought.words, TEXT_AT.x, TEXT_AT.y, width, colours, font);
    // The first label is only a trial until it is added: if it is too high, it is dropped and a
    // tighter one takes its place, so one call adds one label.
    if (heightFor(*words) > HEIGHT) { // A third line fits only when the lines close up.
        words = std::make_shared<Label>(thought.words, TEXT_AT.x, TEXT_AT.y, width, colours, font, TIGHT_SPACING);
    }
    return add(words);
}

} // namespace nl
