/*
 * Ties named tap regions to actions. `onTap` files the area in a map and the action under the same
 * name, `tap` looks up the region under the finger, and `act` runs what is filed for it. The other
 * methods add common screen parts, the buttons among them going through `onTap` as well.
 */
#include "code/gui/widgets/TapPanel.h"

#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/input/Events.h"

namespace nl {
namespace {

constexpr double BAND_HEIGHT = 32;
constexpr double BACK_BUTTON_INSET = 30;
constexpr double HINT_LEFT = 14;
constexpr double HINT_RISE = 26;
// The hint starts at 14 and so ends 36 short of the screen's right edge, 6 before the back
// button's position.
constexpr double HINT_MARGINS = 50;
constexpr int LINE_SPACING = 2;

} // namespace

void TapPanel::tap(const Touch& touch) {
    act(regions_.touchedRegion(touch.locationIn(*this)));
}

// No region means nothing to do. A region that was put into a map without `onTap` has no action,
// and `at` throws for it.
void TapPanel::act(const std::optional<std::string>& region) {
    if (region) {
        const Action action = actions_.at(*region); // A copy, since it may redraw.
        action();
    }
}

// This drops the actions of other maps' regions too, but not those regions, so their owner must
// clear such a map as well before it is used again.
void TapPanel::wipe() {
    removeChildren();
    regions_.clear();
    actions_.clear();
}

void TapPanel::onTap(const std::string& region, const Rect& area, Action action) {
    onTap(regions_, region, area, std::move(action));
}

// All maps share one table of actions, so a name used twice keeps only the later action, even if
// the regions are in different maps.
void TapPanel::onTap(TapMap& map, const std::string& region, const Rect& area, Action action) {
    map.addRegion(region, area);
    actions_[region] = std::move(action);
}

void TapPanel::addButton(const std::string& region, std::string_view image, Point at, Action action) {
    onTap(region, add(Assets::guimg(image, at.x, at.y))->bounds(), std::move(action));
}

void TapPanel::addBackButton(Action action) {
    // Taking `y` off cancels the panel's own offset: a panel that stands at 40 puts the button 40
    // higher within itself.
    addButton("back", "bigBackButton", {Screen::W - BACK_BUTTON_INSET, Screen::H - BACK_BUTTON_INSET - y},
              std::move(action));
}

void TapPanel::addCentred(std::string_view text, double top, Label::Colours colours, std::string_view font) {
    make<Label>(text, 0, top, Screen::W, colours, font, LINE_SPACING, Label::ALIGN_CENTRE);
}

void TapPanel::addBottomBand(Rgb colour, double opacity) {
    make<Quad>(0, Screen::H - BAND_HEIGHT, Screen::W, BAND_HEIGHT, colour, opacity);
}

std::shared_ptr<Label> TapPanel::addHint(std::string_view text, Label::Colours colours) {
    return addHint(text, colours, Screen::W - HINT_MARGINS);
}

std::shared_ptr<Label> TapPanel::addHint(std::string_view text, Label::Colours colours, double width) {
    return make<Label>(text, HINT_LEFT, Screen::H - HINT_RISE, width, colours);
}

} // namespace nl
