/*
 * Builds the box, name bar and text labels of one spoken or thought line, then places it and gives
 * it a tail that points at the speaker. Construction fixes style_, width_ and thought_, which the
 * placing methods rely on. One placing call follows, as each adds its own tail or bubbles.
 * Afterwards show() replaces the typed words, and update() pulses the glow of a divine line.
 */
#include "code/conv/Balloon.h"

#include "code/data/Character.h"
#include "code/gui/widgets/Glow.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr double PORTRAIT_ROOM = 32;
constexpr double BAR_HEIGHT = 16;
constexpr Point NAME_AT{5, 5};
constexpr Point TEXT_AT{10, 24};
// Taken from WIDTH and not from width_, so the room added for a portrait does not lengthen the
// rows of text.
constexpr double WRAP_WIDTH = Balloon::WIDTH + 6;
constexpr Rgb PLAIN_STRESS = 0x558FC3;

constexpr double EDGE_MARGIN = 4;
/// Clear of the fast-forward button.
constexpr double RIGHT_MARGIN = 48;
constexpr double CORNER_MARGIN = 16;
constexpr double BOTTOM_MARGIN = 8;
constexpr double ABOVE_ANCHOR = 20;

/// Where the tail's picture begins, from the anchor. Mirrored, it reaches leftwards from there.
constexpr double TAIL_FROM_ANCHOR = -8;
constexpr double MIRRORED_TAIL_FROM_ANCHOR = 22;
/// The tail never leaves the balloon's edge, however far off the speaker stands.
constexpr double TAIL_INSET = 14;

constexpr double SIDE_TAIL_Y = 24;
constexpr Point SIDE_BUBBLES_AT{19, 21};

} // namespace

// The drawing order matters: box first, then heading and text over it. With a portrait the width
// is 240 + 32 = 272.
Balloon::Balloon(const Line& line, const Heading& heading, bool withPortrait)
    : style_(styleOf(line)), width_(WIDTH + (withPortrait ? PORTRAIT_ROOM : 0)), thought_(line.thought) {
    drawBox();
    drawHeading(heading, line.isDivine());
    makeTextLabels(line);
}

Balloon::Style Balloon::styleOf(const Line& line) {
    if (line.isDivine()) {
        // Reads line.cast without a check, so a divine line must have one.
        return {.bubble = 0x5C5752, .bar = 0x6D6964, .border = line.cast->voiceColour, .nameText = 0x302B26};
    }
    return {.bubble = CONV_BUBBLE, .bar = CONV_BAR, .border = CONV_BORDER, .nameText = CONV_BORDER};
}

void Balloon::drawBox() {
    // The fills keep one pixel away from the edge, where the border picture runs.
    make<Quad>(1, 1, width_ - 2, HEIGHT - 2, style_.bubble);
    make<Quad>(1, 1, width_ - 2, BAR_HEIGHT, style_.bar);
    add(Assets::guimg(width_ > WIDTH ? "talkBoxBorderEnlonged" : "talkBoxBorder", 0, 0, false, style_.border));
}

void Balloon::drawHeading(const Heading& heading, bool divine) {
    const Rgb glyphColour = Type::SENTIMENT_COLOURS.has(heading.glyph) ? Type::SENTIMENT_COLOURS[heading.glyph] : 0;
    make<Label>(Type::markedGlyph(heading.glyph) + heading.name, NAME_AT.x, NAME_AT.y, width_ - 2 * NAME_AT.x,
                Label::Colours(style_.nameText, glyphColour), divine ? Label::FONT_DIVINE : Label::FONT_STANDARD);
}

void Balloon::makeTextLabels(const Line& line) {
    const Label::Colours colours = line.cast != nullptr
                                       ? Label::Colours(line.cast->voiceColour, line.cast->stressColour)
                                       : Label::Colours(MenuPalette::CONV_TEXT, PLAIN_STRESS);
    const auto label = [&](std::string_view font) {
        return make<Label>("", TEXT_AT.x, TEXT_AT.y, WRAP_WIDTH, colours, font);
    };
    // Only divine lines get a glowbox_, and it is made first so that the steady words in showbox_
    // lie over it. For other lines it stays null, which show() and update() check.
    if (line.isDivine()) {
        glowbox_ = label(Label::FONT_DIVINE);
    }
    showbox_ = label(line.isDivine() ? Label::FONT_DIVINE_DOTLESS : Label::FONT_STANDARD);
}

void Balloon::placeBetweenPortraits(Speaker::Side side) {
    moveTo((Screen::W - WIDTH) / 2, Screen::H - HEIGHT - BOTTOM_MARGIN);
    pointSideways(side == Speaker::Side::Left);
}

void Balloon::pointSideways(bool left) {
    if (thought_) {
        const auto bubbles = addTwoTone("thoughtCircles1", "thoughtCircles2", style_.bubble);
        bubbles->moveTo(left ? -SIDE_BUBBLES_AT.x : width_ + SIDE_BUBBLES_AT.x, SIDE_BUBBLES_AT.y);
        bubbles->scaleX = left ? 1 : -1;
        return;
    }
    const auto tail = addTail(style_.bubble);
    // Turned on its side, the tail extends upwards from its origin by its width. Adding that width
    // makes it start at SIDE_TAIL_Y whichever way it points.
    tail->moveTo(left ? 1 : width_ - 1, SIDE_TAIL_Y + tail->width());
    tail->scaleX = left ? -1 : 1;
    tail->rotation = toRadians(left ? 90 : -90);
}

void Balloon::placeOver(const Anchor& anchor) {
    // With the anchor at y 80, above is 80 - 64 - 20 = -4, which is less than the margin of 4. A
    // field figure then gets the balloon a tile below its anchor; in battle it stays above and is
    // held at 4.
    const double centred = anchor.point.x - width_ / 2;
    const double above = anchor.point.y - HEIGHT - ABOVE_ANCHOR;
    const bool below = above < EDGE_MARGIN && !anchor.inBattle;
    const double top = below ? anchor.point.y + Screen::TILESIZE : above;
    // After this, x differs from centred only if keptOnScreen had to shift the balloon. That
    // comparison decides which way the tail is mirrored.
    moveTo(keptOnScreen(centred), std::max(std::min(top, Screen::H - HEIGHT - EDGE_MARGIN), EDGE_MARGIN));

    // The tail stands on the side of the speaker where the balloon is, or else behind their head.
    const bool mirrored = x == centred ? anchor.facesWest && !thought_ : x > centred;
    // For a balloon 240 wide with the anchor at x 10, centred is -110 and x becomes 4. The tail is
    // mirrored and starts at 10 - 4 + 22 = 28. An unshifted one starts at 120 - 8 = 112.
    const double tailX = anchor.point.x - x + (mirrored ? MIRRORED_TAIL_FROM_ANCHOR : TAIL_FROM_ANCHOR);
    // A tail on the upper edge meets the name bar, so it takes the bar's colour.
    const auto tail = thought_ ? addBubbles() : addTail(below ? style_.bar : style_.bubble);
    tail->moveTo(std::clamp(tailX, TAIL_INSET, width_ - TAIL_INSET), below ? 1 : HEIGHT - 1);
    tail->scaleX = mirrored ? -1 : 1;
    tail->scaleY = below ? -1 : 1;
}

// The leader counts as left or high only when more than two tiles short of the middle. A leader at
// the centre therefore sends the balloon to the upper left.
void Balloon::placeAwayFrom(Point leaderTile) {
    const bool leaderIsLeft = leaderTile.x < Screen::TILES_X / 2.0 - 2;
    const bool leaderIsHigh = leaderTile.y < Screen::TILES_Y / 2.0 - 2;
    // On the right, keptOnScreen replaces the corner margin of 16 with the wider RIGHT_MARGIN of
    // 48.
    moveTo(keptOnScreen(leaderIsLeft ? Screen::W - width_ - CORNER_MARGIN : CORNER_MARGIN),
           leaderIsHigh ? Screen::H - HEIGHT - CORNER_MARGIN : CORNER_MARGIN);
    if (thought_) {
        addBubbles()->moveTo(width_ / 2 + TAIL_FROM_ANCHOR, HEIGHT - 1);
    }
}

double Balloon::keptOnScreen(double left) const {
    // The left margin is applied last, so it wins if the balloon is too wide for both.
    return std::max(std::min(left, Screen::W - RIGHT_MARGIN - width_), EDGE_MARGIN);
}

// Fill and border share a container, so callers can move, mirror and turn them as one.
std::shared_ptr<Container> Balloon::addTwoTone(std::string_view fill, std::string_view border, Rgb fillColour) {
    auto shape = make<Container>();
    shape->make<Image>(Assets::guiPicture(fill), 0, 0, fillColour);
    shape->make<Image>(Assets::guiPicture(border), 0, 0, style_.border);
    return shape;
}

std::shared_ptr<Container> Balloon::addTail(Rgb fillColour) {
    return addTwoTone("talkBoxTail", "talkBoxTailBorder", fillColour);
}

std::shared_ptr<Container> Balloon::addBubbles() {
    auto bubbles = make<Container>();
    bubbles->make<RoundedBox>(-2, -2, 8, 8, style_.bubble, style_.border);
    bubbles->make<RoundedBox>(2, 7, 6, 6, style_.bubble, style_.border);
    return bubbles;
}

void Balloon::addPortrait(std::shared_ptr<Node> portrait) {
    add(std::move(portrait));
}

void Balloon::show(std::string_view typed) {
    showbox_->change(typed);
    if (glowbox_) {
        glowbox_->change(typed);
    }
}

void Balloon::update() {
    if (glowbox_) {
        glowbox_->setAlpha(Glow::glow(0.4, 0.4));
    }
}

} // namespace nl
