/*
 * Takes an address, hands it to the backend and shows the answer, all on one page that is wiped
 * and redrawn for each step. The form leads to logIn(), its answer to showAnswer(), and a sent
 * confirmation offers a button that leads to logIn() again with the same address. tapToReturn_
 * decides what a tap means: once it is set, a tap anywhere finishes the page. Without a save
 * server the page goes straight to that state with an explanation.
 */
#include "code/gui/screens/LoginPage.h"

#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Protocol.h"
#include "platform/controls/TextField.h"

namespace nl {
namespace {

constexpr Rect ENTRY{-100, 41, 200, 21}; // From the middle of the top edge.
/// The address starts this far into the entry, and runs as far past its right edge.
constexpr double ENTRY_INDENT = 5;
constexpr double DONE_BUTTON_WIDTH = 44;
constexpr double DONE_BUTTON_HEIGHT = 21;
constexpr double RETRY_BUTTON_TOP = 200;
/// Where the button at `RETRY_BUTTON_TOP` would leave the screen, it stands this far above the bottom edge instead.
constexpr double RETRY_BUTTON_RISE = 70;
constexpr double MESSAGE_TOP = 100;
constexpr double HINT_WIDTH = 400;

Point retryButtonCorner() {
    // On a screen 220 high the button's lower edge would be at 221, so it moves up to 220 - 70 =
    // 150. From a height of 221 on it stays at 200.
    const bool fits = RETRY_BUTTON_TOP + DONE_BUTTON_HEIGHT <= Screen::H;
    return {(Screen::W - DONE_BUTTON_WIDTH) / 2, fits ? RETRY_BUTTON_TOP : Screen::H - RETRY_BUTTON_RISE};
}

} // namespace

LoginPage::LoginPage(Actions actions) : actions_(std::move(actions)) {
    if (!Director::SELF->hasSaveServer()) {
        // No attempt could ever succeed, so there is nothing to type.
        tapToReturn_ = true;
        drawMessage("Logging in needs a {save server}, and this game was started without one.\n\nYour saves are kept "
                    "on this device.\n\nTap anywhere to continue.");
        return;
    }
    drawFrame();
    drawForm();
    addHint("Log in with your {email address} to access your saves stored on the server.\nYou don't need a password!",
            {MenuPalette::TEXT1, MenuPalette::SEL_BORDER}, HINT_WIDTH);
    addBackButton(actions_.back);
}

void LoginPage::tap(const Touch& touch) {
    if (tapToReturn_) {
        actions_.finish();
    } else {
        TapPanel::tap(touch);
    }
}

void LoginPage::drawFrame() {
    wipe();
    addCentred("LOG IN", 10, MenuPalette::BOX_BORDER, Label::FONT_TITLE);
    addBottomBand(MenuPalette::BOX_BORDER, 0.3);
}

void LoginPage::drawForm() {
    const Rect entry{Screen::W / 2 + ENTRY.x, ENTRY.y, ENTRY.width, ENTRY.height};
    make<Quad>(0, 35, Screen::W, 33, MenuPalette::BOX_BORDER);
    make<Quad>(0, 36, Screen::W, 31, MenuPalette::BOX_BASE);
    make<Quad>(entry, MenuPalette::BOX_LIGHTEST);
    make<Label>("Email:", entry.x - 34, 48, Screen::W, MenuPalette::BOX_BORDER);

    const auto input = make<TextField>(Rect{entry.x + ENTRY_INDENT, entry.y, entry.width, entry.height},
                                       Director::assets->font(Label::FONT_STANDARD),
                                       TextField::Style{.colour = 0x000000, .maxLength = protocol::MAX_ADDRESS_LENGTH});
    // The button shares ownership of the field and reads its text when pressed, not when the form
    // is drawn.
    addButton("done", "loginDoneBtn", {entry.right() + 10, entry.y}, [this, input] { logIn(input->text()); });
}

void LoginPage::drawMessage(const std::string& loginMsg) {
    drawFrame();
    addCentred(loginMsg, MESSAGE_TOP, {MenuPalette::TEXT1, MenuPalette::SEL_BORDER});
}

void LoginPage::logIn(const std::string& address) {
    Audio::sfx("tap");
    // Takes the place of the form and its button, so that nothing is sent a second time while the
    // answer is awaited.
    drawMessage("Logging you in...");
    // The page is held weakly, so it may go while the backend is at work. loggedIn is copied out
    // of actions_, because it has to run without the page as well.
    const auto answer = [page = std::weak_ptr(shared<LoginPage>()), loggedIn = actions_.loggedIn,
                         address](LoginResult result) {
        if (const auto shown = page.lock()) {
            shown->showAnswer(result, address);
        }
        if (result == LoginResult::LoggedIn) {
            loggedIn();
        }
    };
    Director::SELF->backend().logIn(address, answer);
}

void LoginPage::showAnswer(LoginResult result, const std::string& address) {
    // After a sent confirmation a tap has to reach the button drawn below. After the other
    // answers, a failure included, a tap anywhere finishes the page.
    tapToReturn_ = result != LoginResult::ConfirmationSent;
    switch (result) {
    case LoginResult::LoggedIn: drawMessage("You are now logged in!\n\nTap anywhere to continue."); break;
    case LoginResult::Failed: drawMessage("An unknown error occurred?!\n\nMaybe it'll work if you try again..."); break;
    case LoginResult::ConfirmationSent:
        drawMessage("A confirmation email has been sent to {" + address +
                    "}.\n\nWhen you've clicked the link it contains, tap the button below:");
        addButton("done", "loginDoneBtn", retryButtonCorner(), [this, address] { logIn(address); });
        break;
    }
}

} // namespace nl
