#pragma once

#include "code/editor/Tappable.h"

namespace nl {

class ConvEditor;
class ConvNode;

/// One node of a conversation as a row of four cells: the expand marker, the mode, the speaker and the words.
class ConvNodeDisplay : public Tappable {
public:
    static constexpr double USUAL_HEIGHT = 36;

    ConvNodeDisplay(ConvEditor& editor, std::shared_ptr<ConvNode> node, Point at, bool selected);

    double h() const { return h_; }
    /// Acts on the cell under the touch.
    void handleClick(const Touch& touch);
    void tap(const Touch& touch) override { handleClick(touch); }

private:
    void drawLink(bool selected);
    void drawNode(bool selected);
    void drawSpeakerCell();

    void tapMode();
    void tapSpeaker();
    void openTextEntry();

    ConvEditor& editor_;
    std::shared_ptr<ConvNode> node_;
    double h_ = USUAL_HEIGHT;
    bool editing_ = false;
};

} // namespace nl
