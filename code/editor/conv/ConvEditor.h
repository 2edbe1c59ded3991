#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

class Conversation;
class ConvNode;
class FieldObject;
class Label;
class SpeakerSelector;

/// The pop-up that lists the episode's conversations, and edits one of them as a tree of rows.
class ConvEditor : public EditorSelector {
public:
    /// Opened for a thing, it starts on the thing's conversation, or links the thing to the one chosen.
    explicit ConvEditor(std::shared_ptr<FieldObject> thing = nullptr);

    bool reactToKey(const KeyEvent& event) override;
    void update() override;
    void tap(const Touch& touch) override;
    void wheel(int notches) override;

    /// What the rows ask for.
    void toggleSelection(const std::shared_ptr<ConvNode>& tapped);
    void selectSpeaker(const std::shared_ptr<ConvNode>& line);
    void closeSpeakerSelector();
    /// Shows what is being typed for a node as a balloon would.
    void drawPreview(const ConvNode& line, std::shared_ptr<InputLabel> entry);

private:
    void build() override;

    void buildList();
    void choose(const std::shared_ptr<Conversation>& chosen);

    void buildTree();
    /// Answers where the next row goes.
    double addRows(Container& layer, const ConvNode& parent, int depth, double top);
    /// The edit that a key makes to the tree; empty for a key that makes none.
    Tappable::Action editFor(int keyCode);
    void addNode();

    std::shared_ptr<FieldObject> fo_;
    /// Null in the list view.
    std::shared_ptr<Conversation> conv_;
    /// The selected node, or null.
    std::shared_ptr<ConvNode> node_;
    /// Sideways for the list, up and down for the tree.
    Point scroll_;

    std::shared_ptr<InputLabel> nameEntry_;
    std::shared_ptr<SpeakerSelector> picker_;
    /// The entry opened last, and the box and words that mirror it.
    std::shared_ptr<InputLabel> preview_;
    std::shared_ptr<Container> previewBox_;
    std::shared_ptr<Label> previewText_;
};

} // namespace nl
