/*
 * Gives the pages their frame: `startPage` empties the page, the page adds its content, and
 * `finishPage` puts the back button and title on top. A finger that goes down on a list binds the
 * gesture to it, and moves and taps go to that list until `touchUp` lets go. A tap therefore has
 * to arrive before `touchUp` to reach the list.
 */
#include "code/gui/menu/MenuPage.h"

#include "code/battle/Model.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MessageBar.h"
#include "code/gui/menu/StatusPage.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Strings.h"

namespace nl {
namespace {

// The page's origin lies below the title band, so the title needs a negative y, here 4 - 17 = -13.
constexpr Point TITLE_AT{7, 4 - MenuPage::TOP};
constexpr double TITLE_WIDTH = 300;
constexpr Rgb TITLE_COLOUR = 0x7B6C5B;
constexpr Rgb HALO_COLOUR = MenuPalette::BOX_LIGHTER;
constexpr std::array<Point, 4> HALO_OFFSETS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
/// How far an idle puppet's head may rise or lean beyond where it stood when the page was drawn.
constexpr double PUPPET_SWAY = 3;
/// Two lines of the encyclopaedia's text a notch.
constexpr double WHEEL_STEP = 24;

} // namespace

MenuPage::MenuPage() {
    y = TOP;
    // The scroll position is static and so outlives a page; without this a new page would start
    // where the last one was scrolled to.
    rewindList();
}

// On a screen 320 high this is 320 - 17 - 33 = 270.
double MenuPage::pageHeight() {
    return Screen::H - TOP - MessageBar::HEIGHT;
}

void MenuPage::returnToHub() {
    Audio::sfx("close");
    Menu::SELF->setPage(std::make_shared<StatusPage>());
}

void MenuPage::answerTap(std::string_view sound) {
    Audio::sfx(sound);
    redraw();
}

void MenuPage::startPage(std::string_view title) {
    wipe();
    lists_.clear();
    // Any message has to be set after this, and so after `answerTap`, or it is wiped at once.
    Menu::msg();
    title_ = make<Label>(toUpper(title), TITLE_AT.x, TITLE_AT.y, TITLE_WIDTH, TITLE_COLOUR, Label::FONT_TITLE);
}

void MenuPage::finishPage(Action back) {
    addBackButton(std::move(back));
    if (!title_ || !holds(*title_)) {
        return;
    }
    if (puppetReaches(title_->screenBounds())) {
        // A pale ring keeps the letters apart from the hair or hat beneath them.
        for (const Point offset : HALO_OFFSETS) {
            make<Label>(title_->text(), title_->x + offset.x, title_->y + offset.y, TITLE_WIDTH, HALO_COLOUR,
                        Label::FONT_TITLE);
        }
    }
    add(title_);
}

// Finds the puppets on the page by their type. Those added after `finishPage` has run are not
// taken into account.
bool MenuPage::puppetReaches(const Rect& area) const {
    bool reaches = false;
    forEachVisible([&](Node& node) {
        if (dynamic_cast<Model*>(&node) != nullptr) {
            reaches = reaches || !node.screenBounds().grown(PUPPET_SWAY).intersected(area).empty();
        }
    });
    return reaches;
}

SwipeArea& MenuPage::addList(const Rect& area, int padding, bool secondary) {
    // The vector holds pointers, so the returned reference stays good when further lists are
    // added.
    return *lists_.emplace_back(make<SwipeArea>(area, padding, secondary));
}

void MenuPage::finishList(SwipeArea& list, std::optional<double> scrollbarX) {
    list.content().flatten();
    list.setupScrollbar(scrollbarX.value_or(list.window().width - SwipeArea::SCROLLBAR_WIDTH));
}

void MenuPage::coastList() {
    if (!lists_.empty()) {
        // The primary list is the one that was added first.
        lists_.front()->update();
    }
}

void MenuPage::tap(const Touch& touch) {
    // Off the lists, the page's own regions answer. A list that was dragged answers nothing.
    if (!held_) {
        TapPanel::tap(touch);
    } else if (!held_->moved && holds(*held_)) { // A key may have redrawn the page under the finger.
        act(held_->touchedRegion(touch));
    }
}

void MenuPage::touchDown(const Touch& touch) {
    held_.reset();
    for (const auto& list : lists_) {
        if (list->window().contains(touch.locationIn(*list))) {
            held_ = list;
            held_->touchDown(touch);
        }
    }
}

void MenuPage::touchMoved(const Touch& touch, Point by) {
    if (held_) {
        held_->touchMoved(touch, by);
    }
}

void MenuPage::wheel(int notches) {
    // Searches backwards from the newest list. If none has anything to scroll, the wheel does
    // nothing.
    const auto scrolling = std::ranges::find_if(lists_.rbegin(), lists_.rend(), &SwipeArea::scrolls);
    if (scrolling != lists_.rend()) {
        (*scrolling)->scrollBy(notches * WHEEL_STEP);
    }
}

void MenuPage::touchUp(const Touch& touch) {
    if (held_) {
        held_->touchUp(touch);
        held_.reset();
    }
}

} // namespace nl
