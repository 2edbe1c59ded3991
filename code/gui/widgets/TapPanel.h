#pragma once

#include "code/gui/widgets/Panel.h"
#include "code/text/Label.h"
#include "code/utils/TapMap.h"

#include <functional>
#include <map>

namespace nl {

/// A screen or page made of tap regions that each run an action, with the parts that such screens have in common.
class TapPanel : public Panel {
public:
    using Action = std::function<void()>;

    void tap(const Touch& touch) override;

protected:
    /// Discards everything drawn, and its regions.
    void wipe();

    void onTap(const std::string& region, const Rect& area, Action action);
    /// For a region of another map, such as a scrolling list's. Hand what that map finds to `act`.
    void onTap(TapMap& map, const std::string& region, const Rect& area, Action action);
    void act(const std::optional<std::string>& region);
    /// A GUI image that is its own tap region.
    void addButton(const std::string& region, std::string_view image, Point at, Action action);
    /// In the screen's bottom-right corner.
    void addBackButton(Action action);

    /// The text as one block, centred across the screen.
    void addCentred(std::string_view text, double top, Label::Colours colours,
                    std::string_view font = Label::FONT_STANDARD);
    void addBottomBand(Rgb colour, double opacity);
    /// A text in the bottom band, clear of the back button.
    std::shared_ptr<Label> addHint(std::string_view text, Label::Colours colours);
    /// One that wraps at `width`, for a screen that lets it run nearer the button or past the screen's edge.
    std::shared_ptr<Label> addHint(std::string_view text, Label::Colours colours, double width);

private:
    TapMap regions_;
    std::map<std::string, Action> actions_;
};

} // namespace nl
