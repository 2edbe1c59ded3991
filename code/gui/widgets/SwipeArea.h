#pragma once

#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/Panel.h"
#include "code/utils/TapMap.h"

namespace nl {

/// A clipped list that a finger drags up and down, and that coasts on if its owner forwards `update`.
class SwipeArea : public Panel {
public:
    static constexpr double SCROLLBAR_WIDTH = 4;
    static constexpr Rgb THUMB_COLOUR = 0xD5B598;

    /// Where the primary list is scrolled to. It outlasts a redraw; an owner zeroes it for a new list.
    static inline double contY = 0;

    /// A drag has moved the list, so the tap that ends it is not a choice.
    bool moved = false;
    /// In the content's space.
    TapMap tapmap;

    /// A `secondary` list shares the screen with the primary one and leaves `contY` alone.
    explicit SwipeArea(const Rect& area, int padding = 3, bool secondary = false);

    /// The part that shows, in the list's own space.
    const Rect& window() const { return window_; }
    /// What scrolls: fill this, then call `setupScrollbar`.
    Container& content() { return *content_; }
    void setupScrollbar(double offset = 0, Rgb colour = THUMB_COLOUR);
    void reset();
    void toTop() { scrollTo(0); }
    /// Downwards when `by` is negative.
    void scrollBy(double by) { scrollTo(content_->y + by); }
    /// Whether it holds more than it shows.
    bool scrolls() const { return thumb_ != nullptr; }

    /// The region of `tapmap` under a touch, however far the list has scrolled.
    std::optional<std::string> touchedRegion(const Touch& touch) const;

    void touchDown(const Touch& touch) override;
    void touchMoved(const Touch& touch, Point by) override;
    void touchUp(const Touch& touch) override;
    void update() override;

private:
    void scrollTo(double contentY);

    Rect window_;
    int padding_;
    bool secondary_;
    std::shared_ptr<Container> content_;
    std::shared_ptr<Container> scrollbar_;
    std::shared_ptr<Node> thumb_;
    double fullHeight_ = 0;
    double momentum_ = 0;
    /// How far the finger has come since it went down.
    double dragged_ = 0;
    bool held_ = false;
};

} // namespace nl
