/*
 * Lists an episode's conversations or shows one as a tree of rows, and applies the edits that
 * keys, taps and rows ask for. Which view build makes depends on state alone: picker_ comes first,
 * then conv_, and with neither it is the list. The edits are handed to change or changing as
 * actions on that state or on the conversation. The rows call back into the editor for selection,
 * the speaker picker and the preview, and update copies the open entry's text into that preview.
 */
#include "code/editor/conv/ConvEditor.h"

#include "code/conv/Conversation.h"
#include "code/data/Character.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorButton.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/InputLabel.h"
#include "code/editor/conv/ConvNodeDisplay.h"
#include "code/editor/conv/SpeakerSelector.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Key.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr double WHEEL_STEP = 20;

constexpr Point FIRST_BUTTON{10, 10};
constexpr Point BUTTON_PITCH{110, 14};
constexpr int PER_COLUMN = 20;
constexpr double BUTTON_WIDTH = 100;

constexpr double STRIP_HEIGHT = 20;
constexpr double STRIP_OPACITY = 0.2;
constexpr Rect NAME{34, 4, 130, InputLabel::HEIGHT};
constexpr Point EXPAND_ALL{166, 4};
constexpr double FIRST_ROW = 24;
constexpr double INDENT = 10;
constexpr double ROW_GAP = 2;

constexpr Point PREVIEW_SIZE{Conversation::WIDTH, Conversation::HEIGHT - 10};
constexpr double PREVIEW_MARGIN = 5;
constexpr Rect PREVIEW_TEXT{7, 8, 246};

// Things refer to a conversation by id, so those ids are cleared before it leaves the episode. The
// reference must not be to an element of convs itself, because the erase shifts elements while it
// still compares with it; choose passes on the button's own copy.
void deleteConversation(const std::shared_ptr<Conversation>& conv) {
    for (const auto& room : Editor::world->allRooms()) {
        for (const auto& thing : room->things) {
            if (thing->conv == conv->id) {
                thing->conv.clear();
            }
        }
    }
    std::erase(Editor::episode->convs, conv);
}

void expandBelow(const ConvNode& parent) {
    for (const auto& child : parent.nodes) {
        child->expanded = true;
        expandBelow(*child);
    }
}

/// Makes a node the sibling that follows its parent, unless it is of the first level already.
void promote(const std::shared_ptr<ConvNode>& node) {
    ConvNode& parent = *node->myRoot;
    if (ConvNode* grandparent = parent.myRoot) {
        parent.removeNode(*node);
        // With the parent at index 2 of the grandparent, the node goes in at 3.
        grandparent->addNode(node, grandparent->indexOf(parent) + 1);
    }
}

} // namespace

ConvEditor::ConvEditor(std::shared_ptr<FieldObject> thing)
    : fo_(std::move(thing)), conv_(fo_ ? Editor::episode->findConv(fo_->conv) : nullptr) {}

void ConvEditor::build() {
    defaultSetup();
    // Clearing the entry tells drawPreview and update that previewBox_ and previewText_ are left
    // over from an earlier build.
    preview_.reset();
    if (picker_) {
        add(picker_)->open();
    } else if (conv_) {
        buildTree();
    } else {
        buildList();
    }
}

void ConvEditor::buildList() {
    auto& convs = Editor::episode->convs;
    // This reorders the episode's own list, not a copy; conversations of equal name keep their
    // order.
    std::ranges::stable_sort(convs, {}, &Conversation::name);
    int placed = 0;
    const auto addButton = [&](std::string_view caption, Tappable::Action edit) {
        const Point at = FIRST_BUTTON + Point{scroll_.x, 0} + inColumns(placed++, PER_COLUMN, BUTTON_PITCH);
        make<EditorButton>(caption, at, changing(std::move(edit)), BUTTON_WIDTH);
    };
    for (const auto& conv : convs) {
        addButton(conv->name, [this, conv] { choose(conv); });
    }
    addButton("(add new)", [&convs] { convs.push_back(std::make_shared<Conversation>()); });
}

void ConvEditor::choose(const std::shared_ptr<Conversation>& chosen) {
    if (Key::isDown(Key::DELETE)) {
        deleteConversation(chosen);
        return;
    }
    conv_ = chosen;
    if (fo_) {
        fo_->conv = chosen->id;
    }
}

void ConvEditor::buildTree() {
    const auto rows = make<Container>();
    rows->clipRect = {0, STRIP_HEIGHT, Screen::W, Screen::H};
    addRows(*rows, *conv_->rootNode, 1, FIRST_ROW + scroll_.y);

    make<Quad>(0, 0, Screen::W, STRIP_HEIGHT, EditorPalette::SHADE, STRIP_OPACITY);
    nameEntry_ = make<InputLabel>("Name", conv_->name, NAME);
    make<EditorButton>("Expand All", EXPAND_ALL, changing([this] { expandBelow(*conv_->rootNode); }));
}

// Lays out the children depth first, each row's bottom plus the gap giving the next top: a row 36
// tall at 24 puts the next at 62. A closed parent takes no space for its children.
double ConvEditor::addRows(Container& layer, const ConvNode& parent, int depth, double top) {
    if (!parent.expanded) {
        return top;
    }
    for (const auto& child : parent.nodes) {
        // Rows off the screen are not built, so that a long conversation costs no more than a short one.
        double tall = ConvNodeDisplay::USUAL_HEIGHT;
        // A row at -30 still reaches down to 6 and is built, while one at -40 ends at -4 and is
        // skipped. A skipped row counts as USUAL_HEIGHT, and its children are still visited since
        // they may lie on the screen.
        if (top + tall >= 0 && top <= Screen::H) {
            tall = layer.make<ConvNodeDisplay>(*this, child, Point{INDENT * depth, top}, child == node_)->h();
        }
        top = addRows(layer, *child, depth + 1, top + tall + ROW_GAP);
    }
    return top;
}

bool ConvEditor::reactToKey(const KeyEvent& event) {
    if (picker_) {
        return picker_->reactToKey(event);
    }
    const Tappable::Action edit = conv_ ? editFor(event.keyCode) : nullptr;
    if (edit) {
        change(edit);
    }
    return edit != nullptr;
}

// Hands back the edit instead of making it, so that reactToKey can tell a used key from an unused
// one. The edits rely on the selected node having a parent, which holds because the root gets no
// row to be selected by.
Tappable::Action ConvEditor::editFor(int keyCode) {
    if (keyCode == Key::SPACE) {
        return [this] { addNode(); };
    }
    if (!node_) {
        return nullptr;
    }
    switch (keyCode) {
    case Key::UP: return [this] { node_->myRoot->nudge(*node_, -1); };
    case Key::DOWN: return [this] { node_->myRoot->nudge(*node_, +1); };
    case Key::LEFT: return [this] { promote(node_); };
    case Key::DELETE:
        return [this] {
            node_->myRoot->removeNode(*node_);
            // Left selected, the removed node would still be the one that the next key acts on.
            node_.reset();
        };
    default: return nullptr;
    }
}

void ConvEditor::addNode() {
    auto fresh = std::make_shared<ConvNode>();
    // The file has no place for the children of a link.
    if (node_ && (!Key::isDown(Key::SHIFT) || node_->mode == ConvNode::MODE_LINK)) {
        node_->myRoot->addNode(std::move(fresh), node_->myRoot->indexOf(*node_) + 1);
        return;
    }
    // Shift puts the new node under the selected one, and with nothing selected it goes under the
    // root. The parent is opened, as addRows would otherwise pass over its children.
    ConvNode& parent = node_ ? *node_ : *conv_->rootNode;
    parent.addNode(std::move(fresh));
    parent.expanded = true;
}

void ConvEditor::update() {
    if (preview_) {
        previewText_->change(preview_->text());
    }
}

void ConvEditor::tap(const Touch& touch) {
    // conv_ is tested first because nameEntry_ is null until buildTree has run.
    if (conv_ && !picker_ && !nameEntry_->hits(touch.position)) {
        redraw();
    }
}

void ConvEditor::wheel(int notches) {
    double& along = conv_ ? scroll_.y : scroll_.x;
    // The offset stays at or below zero: two notches up from -30 give 0, not 10.
    change([&] { along = std::min(along + notches * WHEEL_STEP, 0.0); });
}

void ConvEditor::toggleSelection(const std::shared_ptr<ConvNode>& tapped) {
    change([&] { node_ = node_ == tapped ? nullptr : tapped; });
}

void ConvEditor::selectSpeaker(const std::shared_ptr<ConvNode>& line) {
    change([&] { picker_ = std::make_shared<SpeakerSelector>(line, [this] { closeSpeakerSelector(); }); });
}

void ConvEditor::closeSpeakerSelector() {
    change([this] { picker_.reset(); });
}

void ConvEditor::drawPreview(const ConvNode& line, std::shared_ptr<InputLabel> entry) {
    if (preview_) {
        previewBox_->removeFromParent();
    }
    preview_ = std::move(entry);
    const Point corner = fromScreen({Screen::W - PREVIEW_MARGIN, Screen::H - PREVIEW_MARGIN}) - PREVIEW_SIZE;
    previewBox_ = make<Container>(corner.x, corner.y);
    previewBox_->make<RoundedBox>(0, 0, PREVIEW_SIZE.x, PREVIEW_SIZE.y, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER);

    const Character* speaker = Character::find(Speaker::parse(line.speaker).id);
    previewText_ = previewBox_->make<Label>(preview_->text(), PREVIEW_TEXT.x, PREVIEW_TEXT.y, PREVIEW_TEXT.width,
                                            Label::Colours{MenuPalette::TEXT1, MenuPalette::SEL_VIVID},
                                            speaker && speaker->isDeity() ? Label::FONT_DIVINE : Label::FONT_STANDARD);
}

} // namespace nl
