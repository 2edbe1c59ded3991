/*
 * Runs the strip of buttons that slides in over the field, and hosts the save screen opened from
 * it. Opening and closing only set a direction; update() then moves the strip each frame until it
 * is fully open or put away. While the save screen exists, updates and touches go to it and
 * toggling does nothing. Otherwise a tap is matched by region name to a page, whose member
 * function is called.
 */
#include "code/gui/screens/SecondaryMenu.h"

#include "code/data/GameData.h"
#include "code/field/Field.h"
#include "code/gui/screens/SaveScreen.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/input/Events.h"

#include <algorithm>

namespace nl {
namespace {

constexpr double BUTTON_SIZE = 48;
constexpr double BUTTON_GAP = 16;
constexpr double BUTTON_OPACITY = 0.3;
constexpr double SLIDE_SPEED = 4;

} // namespace

const std::array<SecondaryMenu::Page, 4> SecondaryMenu::PAGES{{
    {"Menu", &SecondaryMenu::openMenu},
    {"Chat", &SecondaryMenu::openChat},
    {"Save", &SecondaryMenu::openSaveScreen},
    {"Quit", &SecondaryMenu::quit},
}};

void SecondaryMenu::open() {
    redraw();
    direction_ = 1;
    active = true;
    Audio::sfx("open");
    field_.add(shared<SecondaryMenu>());
    field_.fadeBlobs();
}

void SecondaryMenu::close() {
    // The strip stays in place and active until slide() has brought it back to 0, where putAway()
    // removes it.
    direction_ = -1;
    Audio::sfx("close");
}

void SecondaryMenu::toggle() {
    if (saveScreen) {
        return;
    }
    // Anything but fully shut counts as open, so a toggle halfway through opening turns the strip
    // back.
    if (y == 0) {
        open();
    } else {
        close();
    }
}

void SecondaryMenu::update() {
    if (saveScreen) {
        saveScreen->update();
    } else if (direction_ != 0) {
        slide();
    }
}

void SecondaryMenu::slide() {
    // Steps of 4 cover the 48 in 12 frames. The cap makes the comparison below exact.
    y = std::min(y + direction_ * SLIDE_SPEED, BUTTON_SIZE);
    if (y == BUTTON_SIZE) {
        direction_ = 0;
    } else if (y <= 0) {
        putAway();
    }
}

void SecondaryMenu::putAway() {
    // Exactly 0, since toggle() tests for it; a page that leaves without sliding gets here with y
    // still at 48.
    y = 0;
    direction_ = 0;
    active = false;
    saveScreen.reset();
    removeChildren();
    removeFromParent();
}

void SecondaryMenu::redraw() {
    removeChildren();
    regions_.clear();
    double left = BUTTON_GAP;
    for (const Page& page : PAGES) {
        // Quit stands apart, where it is not tapped by mistake.
        const bool last = &page == &PAGES.back();
        // The first three buttons stand at 16, 80 and 144; the last is placed from the right edge
        // instead.
        drawButton(page.name, last ? Screen::W - BUTTON_GAP - BUTTON_SIZE : left);
        left += BUTTON_SIZE + BUTTON_GAP;
    }
}

void SecondaryMenu::drawButton(std::string_view page, double left) {
    make<Quad>(left, -BUTTON_SIZE, BUTTON_SIZE, BUTTON_SIZE - 1, MenuPalette::BLACK, BUTTON_OPACITY);
    // The bottom row of pixels is one shorter at each end, which takes the corners off the button.
    make<Quad>(left + 1, -1, BUTTON_SIZE - 2, 1, MenuPalette::BLACK, BUTTON_OPACITY);
    make<Label>(page, left, -16, BUTTON_SIZE, MenuPalette::BOX_LIGHTER, Label::FONT_STANDARD, 0, Label::ALIGN_CENTRE);
    add(Assets::guimg("smenu_" + std::string(page), left + 16, -40));
    regions_.addRegion(page, left, -BUTTON_SIZE, BUTTON_SIZE, BUTTON_SIZE);
}

void SecondaryMenu::tap(const Touch& touch) {
    if (saveScreen) {
        saveScreen->tap(touch);
        return;
    }
    // A tap outside the buttons becomes an empty name, which matches no page and so closes the
    // strip.
    const auto page =
        std::ranges::find(PAGES, regions_.touchedRegion(touch.locationIn(*this)).value_or(""), &Page::name);
    if (page == PAGES.end()) {
        close();
    } else {
        (this->*page->choose)();
    }
}

void SecondaryMenu::touchDown(const Touch& touch) {
    if (saveScreen) {
        saveScreen->touchDown(touch);
    }
}

void SecondaryMenu::touchUp(const Touch& touch) {
    if (saveScreen) {
        saveScreen->touchUp(touch);
    }
}

void SecondaryMenu::openMenu() {
    putAway();
    field_.openMenu();
}

void SecondaryMenu::openChat() {
    putAway();
    field_.openChat();
}

void SecondaryMenu::openSaveScreen() {
    // The save screen becomes a child of the strip, so the strip's offset must be 0 for it to sit
    // at the top edge. This also lifts the buttons out of view.
    y = 0;
    direction_ = 0;
    saveScreen = make<SaveScreen>(true, [this] { closeSaveScreen(); });
    Audio::sfx("open");
}

void SecondaryMenu::closeSaveScreen() {
    y = BUTTON_SIZE;
    // Takes the save screen off along with the old buttons; dropping the pointer then gives
    // touches back to the strip.
    redraw();
    saveScreen.reset();
    Audio::sfx("close");
}

void SecondaryMenu::quit() {
    const auto toTitle = [] {
        // The slate is wiped inside the fade's callback, just before leaving for the title, and
        // not at the tap itself.
        GameData::wipeSlate(true);
        Director::SELF->exitToTitle();
    };
    Director::SELF->fade(toTitle, FadeTrans::SPEED_VERY_SLOW);
}

} // namespace nl
