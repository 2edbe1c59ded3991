#pragma once

#include "code/conv/Speaker.h"
#include "code/editor/EditorSelector.h"

namespace nl {

class ConvNode;

/// Where a line's speaker is chosen: who, in what pose, with what face and on which side.
class SpeakerSelector : public EditorSelector {
public:
    /// `dismiss` takes the picker away, whether or not it has changed the node.
    SpeakerSelector(std::shared_ptr<ConvNode> node, Tappable::Action dismiss);

    bool reactToKey(const KeyEvent& event) override;

private:
    void build() override;
    void addSideButton(std::string_view caption, Point at, Speaker::Side side);
    void addFigures();
    void addPuppet();
    /// A row of small buttons that ends at the screen's right edge.
    void addPips(std::size_t count, double top, int chosen, const std::function<void(int)>& choose);
    void done();

    std::shared_ptr<ConvNode> node_;
    Tappable::Action dismiss_;
    Speaker choice_;
};

} // namespace nl
