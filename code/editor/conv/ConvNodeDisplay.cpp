/*
 * Draws one conversation node as a row and turns a tap on it into an edit. The constructor picks
 * between the link and the plain drawing, and the latter settles h_, from which ConvEditor places
 * the next row. A tap is sorted by its x position into marker, mode, speaker or words. Changes go
 * through the editor, except that the entry for the words opens inside the row and is passed to
 * the editor for its preview.
 */
#include "code/editor/conv/ConvNodeDisplay.h"

#include "code/conv/ConvTree.h"
#include "code/conv/Speaker.h"
#include "code/editor/Cast.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/InputLabel.h"
#include "code/editor/conv/ConvEditor.h"
#include "code/text/Label.h"
#include "code/utils/Key.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

// Where the cells begin, and the row ends.
constexpr double MODE_X = 8;
constexpr double SPEAKER_X = 30;
constexpr double WORDS_X = 55;
constexpr double ROW_WIDTH = 307;

constexpr double PADDING = 4;
constexpr double EMPTY_HEIGHT = 18;
constexpr double MODE_LABEL_X = 13;
constexpr Point FIGURE{35, 20};
constexpr Rect WORDS{61, PADDING, 240};
constexpr Rect ENTRY{59, 2, 241};
constexpr double ENTRY_FRAME_WIDTH = 246;
constexpr double LINK_WIDTH = 300;

constexpr double FAINT = 0.15;
constexpr Rgb STRESS_COLOUR = 0x224477;
constexpr Rgb ANSWER_COLOUR = 0xBB8F73;

struct Look {
    Rgb colour;
    std::string_view label;
};

/// By mode.
constexpr std::array<Look, ConvNode::MODES> LOOKS{
    {{0x888888, ""}, {0x7685A4, "IF"}, {0x769A72, "DO"}, {0xA7756F, "Q"}}};

// Black marks a node with nothing to open, whatever its expanded flag says.
Rgb markerColour(const ConvNode& node) {
    if (node.nodes.empty()) {
        return EditorPalette::BLACK;
    }
    return node.expanded ? EditorPalette::SEL : EditorPalette::DARK_GREY;
}

/// A speaker at one side looks towards the other.
Facing facingFrom(Speaker::Side side) {
    if (side == Speaker::Side::None) {
        return Facing::S;
    }
    return side == Speaker::Side::Left ? Facing::E : Facing::W;
}

} // namespace

ConvNodeDisplay::ConvNodeDisplay(ConvEditor& editor, std::shared_ptr<ConvNode> node, Point at, bool selected)
    : Tappable(at), editor_(editor), node_(std::move(node)) {
    if (node_->mode == ConvNode::MODE_LINK) {
        drawLink(selected);
    } else {
        drawNode(selected);
    }
}

void ConvNodeDisplay::drawLink(bool selected) {
    // A link's words are looked up in the conversation it refers to, so convRef must be set; an id
    // not found there shows the message instead.
    const auto target = node_->convRef->findNode(node_->id);
    make<Quad>(0, 0, ROW_WIDTH, h_, EditorPalette::BLACK);
    make<Label>("LINK: " + (target ? target->words : "INVALID; PLEASE DELETE"), PADDING, PADDING, LINK_WIDTH,
                Label::Colours{selected ? EditorPalette::SEL : EditorPalette::MID_GREY, EditorPalette::LIGHT_GREY});
    clipRect = {0, 0, ROW_WIDTH, h_};
}

void ConvNodeDisplay::drawNode(bool selected) {
    const Rgb ink = node_->words.starts_with("//") ? EditorPalette::LIGHT_GREY : EditorPalette::BLACK;
    // The label is made early to be measured and added last to lie above the cells.
    const auto words =
        std::make_shared<Label>(node_->words, WORDS.x, WORDS.y, WORDS.width, Label::Colours{ink, STRESS_COLOUR});
    const double needed = node_->words.empty() ? EMPTY_HEIGHT : words->textHeight + 2 * PADDING;
    // Words 40 tall need 48 with the padding; a row without words is 18, or 36 if it has a
    // speaker, which leaves room for the figure.
    h_ = node_->speaker.empty() ? needed : std::max(needed, USUAL_HEIGHT);

    const Look& look = LOOKS.at(static_cast<std::size_t>(node_->mode));
    const bool isAnswer = node_->myRoot->mode == ConvNode::MODE_QUESTION;
    // This quad shows only as a thin frame round the cells laid over it, white when the row is
    // selected.
    make<Quad>(0, 0, ROW_WIDTH, h_, selected ? WHITE : EditorPalette::BLACK);
    // An answer's colour overrides that of its mode, but the mode's label stays.
    make<Quad>(Rect::between(MODE_X, 1, ROW_WIDTH - 1, h_ - 1), isAnswer ? ANSWER_COLOUR : look.colour);
    make<Quad>(Rect::between(1, 1, MODE_X - 1, h_ - 1), markerColour(*node_));
    make<Label>(look.label, MODE_LABEL_X, PADDING, ROW_WIDTH, EditorPalette::BLACK);
    drawSpeakerCell();
    add(words);
}

void ConvNodeDisplay::drawSpeakerCell() {
    for (const double divider : {SPEAKER_X, WORDS_X}) {
        make<Quad>(divider, 1, 1, h_ - 2, EditorPalette::SHADE, FAINT);
    }
    make<Quad>(Rect::between(SPEAKER_X + 1, 1, WORDS_X, h_ - 1), WHITE, FAINT);
    if (!node_->speaker.empty()) {
        const Speaker speaker = Speaker::parse(node_->speaker);
        add(Cast::figure({speaker.id, speaker.variation}, facingFrom(speaker.side)))->moveTo(FIGURE);
    }
}

void ConvNodeDisplay::handleClick(const Touch& touch) {
    if (editing_) {
        return;
    }
    // The cells are tested from the left by their right edges, so x = 20 is the mode and x = 60
    // the words.
    const double along = touch.locationIn(*this).x;
    if (node_->mode == ConvNode::MODE_LINK) {
        editor_.toggleSelection(node_);
    } else if (along < MODE_X) {
        // A node without children is set to closed, never to open.
        editor_.change([this] { node_->expanded = !node_->expanded && !node_->nodes.empty(); });
    } else if (along < SPEAKER_X) {
        tapMode();
    } else if (along < WORDS_X) {
        tapSpeaker();
    } else {
        openTextEntry();
    }
}

void ConvNodeDisplay::tapMode() {
    if (Key::isDown(Key::SHIFT)) {
        const int next = (static_cast<int>(node_->mode) + 1) % ConvNode::MODES;
        editor_.change([&] { node_->mode = static_cast<ConvNode::Mode>(next); });
    } else {
        editor_.toggleSelection(node_);
    }
}

void ConvNodeDisplay::tapSpeaker() {
    if (Key::isDown(Key::CONTROL)) {
        editor_.change([this] { node_->speaker.clear(); });
    } else {
        editor_.selectSpeaker(node_);
    }
}

void ConvNodeDisplay::openTextEntry() {
    // Nothing sets this back: the flag holds until the row itself is replaced, and keeps taps from
    // acting on the cells under the entry.
    editing_ = true;
    bringToFront();
    make<Quad>(WORDS_X + 1, 0, ENTRY_FRAME_WIDTH, h_, EditorPalette::BLACK);
    make<Quad>(WORDS_X + 2, 1, ENTRY_FRAME_WIDTH - 2, h_ - 2, WHITE);
    const Rect area{ENTRY.x, ENTRY.y, ENTRY.width, h_ - ENTRY.y - 1};
    const auto entry = make<InputLabel>("", node_->words, area, /*hollow=*/true);
    entry->focus();
    editor_.drawPreview(*node_, entry);
}

} // namespace nl
