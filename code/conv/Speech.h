#pragma once

#include "code/conv/Balloon.h"
#include "code/conv/Portraits.h"

namespace nl {

class FieldObject;
struct Touch;

/// How a conversation's lines look and sound: it finds the speaker on the screen and draws the balloon, the portraits
/// and the fast-forward button for each.
class Speech {
public:
    struct Setting {
        /// The thing spoken to, whose words a line without a speaker is. May be null.
        std::shared_ptr<FieldObject> talking;
        bool silent = false;
        bool skipping = false;
    };

    Portraits portraits;

    /// Sets the speaker's portrait up. An empty line goes no further than this.
    void prepare(const Line& line);
    /// Draws a prepared line, with nothing typed yet, and answers its balloon.
    std::shared_ptr<Balloon> draw(const Line& line, const Setting& setting, Container& display);

    bool isOnSkipButton(const Touch& touch) const;

private:
    void place(Balloon& balloon, const Line& line, const FieldObject* figure) const;
    void drawPlotBackdrop(Container& display);

    /// Set by the first line with a side, for the rest of the conversation: the box stays at the bottom of the screen.
    bool plotMode_ = false;
    std::shared_ptr<Node> skipButton_;
};

} // namespace nl
