#pragma once

#include "code/gui/widgets/SwipeArea.h"
#include "code/gui/widgets/TapPanel.h"

namespace nl {

/// A page of the in-game menu, with what the pages have in common: the title, the back button and scrolling lists.
/// Its origin lies just under the title band.
class MenuPage : public TapPanel {
public:
    /// The height of the title band.
    static constexpr double TOP = 17;

    MenuPage();

    /// The room between the title band and the message bar.
    static double pageHeight();

    /// Builds the whole display anew, and the message with it.
    virtual void redraw() = 0;
    /// Whether what was done here has used up the acting member's turn in a battle.
    virtual bool spentTurn() const { return false; }

    void tap(const Touch& touch) override;
    void touchDown(const Touch& touch) override;
    void touchMoved(const Touch& touch, Point by) override;
    void touchUp(const Touch& touch) override;
    /// Scrolls the list drawn last of those with more than they show: the details, where there are any.
    void wheel(int notches) override;

protected:
    static void returnToHub();

    /// Plays the sound and redraws.
    void answerTap(std::string_view sound = "tap");

    /// Empties the page and the message bar, and writes the title.
    void startPage(std::string_view title);
    /// Adds the back button and lays the title over everything else. On a low screen a puppet's head reaches the
    /// title band, and the title may be all that names whom the page shows: there it is ringed so that it reads.
    void finishPage(Action back);

    /// Fill its content, then call `finishList`. The primary list stays scrolled where it was.
    SwipeArea& addList(const Rect& area, int padding = LIST_PADDING, bool secondary = false);
    /// The scroll bar stands at the right edge, unless told where.
    static void finishList(SwipeArea& list, std::optional<double> scrollbarX = std::nullopt);
    /// Makes the next primary list start at its top.
    static void rewindList() { SwipeArea::contY = 0; }
    /// Lets the primary list coast for one frame.
    void coastList();

private:
    static constexpr int LIST_PADDING = 3;

    bool puppetReaches(const Rect& area) const;

    std::shared_ptr<Label> title_;
    std::vector<std::shared_ptr<SwipeArea>> lists_;
    /// The list on which the finger went down. It keeps the gesture wherever the finger goes.
    std::shared_ptr<SwipeArea> held_;
};

} // namespace nl
