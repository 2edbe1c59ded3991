/*
 * Lays out the title's front page in one pass of its constructor: name, notice, maker's mark,
 * three options and the login corner. Each part adds its own pictures and labels and registers a
 * tap area with the action to run. The actions come from the caller, apart from the editor and the
 * maker's link, so the page itself doesn't know where they lead.
 */
#include "code/gui/screens/TitleMenu.h"

#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/backend/Backend.h"
#include "platform/display/Image.h"

namespace nl {
namespace {

constexpr double MARGIN = 32;
constexpr double FIRST_OPTION_RISE = 107;
constexpr double OPTION_SPACING = 32;
/// How far around its words an option can be tapped.
constexpr double OPTION_REACH = 10;
constexpr double WISP_RISE = 6;
constexpr Rect MAKER_CORNER{-140, 0, 140, 60}; // From the top-right corner.

} // namespace

TitleMenu::TitleMenu(std::string_view notice, const Actions& actions) {
    drawName();
    drawNotice(notice);
    drawMaker();
    drawOption(0, "SELECT EPISODE", actions.selectEpisode);
    drawOption(1, "LOAD GAME", actions.loadGame);
    // Both versions fill the same third row; in a local one the credits action goes unused.
    if (Screen::LOCAL_VERSION) {
        drawOption(2, "EDITOR", [] { Director::SELF->showEditor(); });
    } else {
        drawOption(2, "CREDITS", actions.credits);
    }
    drawLogin(actions.logIn);
}

void TitleMenu::drawName() {
    add(Assets::guimg("NIGHTLOOM", MARGIN, MARGIN, false, MenuPalette::TEXT1));
    make<Label>(Screen::VERSION, 36, 60, Screen::W, MenuPalette::BOX_BORDER);
}

void TitleMenu::drawNotice(std::string_view notice) {
    if (!notice.empty()) {
        make<Label>(notice, 36, 84, Screen::W - 2 * MARGIN, MenuPalette::SEL_DARK_BORDER);
    }
}

void TitleMenu::drawMaker() {
    const Rect mark = add(Assets::guimg("VeyrholmTitle", Screen::W - 120, 16))->bounds();
    const auto address = make<Label>(Screen::makerAddress(), Screen::W - 111, 36, Screen::W, MenuPalette::BOX_BORDER);
    // If the mark ends at W - 20, an address 100 wide moves from W - 111 to W - 120, while one 60
    // wide stays put.
    address->x = std::min(address->x, mark.right() - address->textWidth); // A long one grows to the left.
    onTap("visitVH", {Screen::W + MAKER_CORNER.x, MAKER_CORNER.y, MAKER_CORNER.width, MAKER_CORNER.height},
          Screen::visitMe);
}

void TitleMenu::drawOption(int row, const std::string& text, Action action) {
    // Rows 0, 1 and 2 start 107, 75 and 43 above the bottom edge.
    const double top = Screen::H - FIRST_OPTION_RISE + OPTION_SPACING * row;
    const auto wisp = add(Assets::guimg("tsbtnwisp", 0, top - WISP_RISE));
    wisp->x = Screen::W - wisp->width();

    const auto label = make<Label>(text, 0, top, Screen::W, MenuPalette::TEXT1, Label::FONT_TITLE);
    // The label has to exist before its text can be measured, so it is made at 0 and then moved to
    // end at the right margin.
    label->x = Screen::W - MARGIN - label->textWidth;
    // With rows 32 apart and a reach of 10 above and below, 12 is left for a label's height before
    // neighbouring areas meet.
    onTap(text, label->bounds().grown(OPTION_REACH), std::move(action));
}

void TitleMenu::drawLogin(Action action) {
    const Point at{20, Screen::H - 28};
    // A player who is not a guest gets a plain note with no tap area.
    if (!Director::SELF->backend().currentPlayer().isGuest()) {
        make<Label>("Logged in!", at.x, at.y, Screen::W, MenuPalette::BOX_BORDER);
        return;
    }
    const auto wisp = add(Assets::guimg("tsbtnwisp", 0, at.y - WISP_RISE));
    // Mirrored, the picture extends to the left of its x, so x is set to its width to make it
    // cover 0 to that width.
    wisp->x = wisp->width();
    wisp->scaleX = -1;
    make<Label>("LOG IN", at.x, at.y, Screen::W, MenuPalette::BOX_BORDER, Label::FONT_TITLE);
    onTap("login", wisp->bounds(), std::move(action));
}

} // namespace nl
