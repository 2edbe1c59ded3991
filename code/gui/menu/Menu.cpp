/*
 * Builds the backdrop once, then keeps a message bar and the current page and passes input and
 * frame updates on to that page. Pages reach back through `SELF`, to write messages or to put
 * another page in their place. Leaving closes the page and hands the display back to the battle or
 * the field.
 */
#include "code/gui/menu/Menu.h"

#include "code/battle/Battle.h"
#include "code/battle/Commands.h"
#include "code/gui/menu/MessageBar.h"
#include "code/gui/menu/StatusPage.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/Screenshot.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr double BAND_OPACITY = 0.3;

std::shared_ptr<Screenshot> blurredScene() {
    if (!Battle::BATTLE_MODE) {
        return std::make_shared<Screenshot>(true);
    }
    // The battle's own controls are hidden while the picture is taken, or they would show up in
    // the backdrop.
    Battle::SELF->toggleGUI(false);
    auto scene = std::make_shared<Screenshot>(true);
    Battle::SELF->toggleGUI(true);
    return scene;
}

/// Left as layers: baking them into one picture took longer than the menu's first frame may, and held a screenful of
/// pixels twice over.
std::shared_ptr<Container> makeBackdrop() {
    const Rect screen{0, 0, Screen::W, Screen::H};
    auto layers = std::make_shared<Container>();
    layers->add(blurredScene());
    // Rounded up so that a fractional screen size leaves no uncovered strip: 320.5 becomes 321.
    layers->add(Assets::guimg("menubg2", 0, 0, true))->setSize(std::ceil(screen.width), std::ceil(screen.height));

    const auto aster = layers->add(Assets::guimg("asterBlurred"));
    aster->blend = Blend::Screen;
    aster->centrePivot();
    aster->moveTo(screen.width / 2, MenuPage::TOP + MenuPage::pageHeight() / 2);

    const double barTop = screen.height - MessageBar::HEIGHT;
    layers->make<Quad>(0, 0, screen.width + 1, MenuPage::TOP, MenuPalette::BOX_BORDER, BAND_OPACITY);
    layers->make<Quad>(0, barTop, screen.width + 1, MessageBar::HEIGHT + 1, MenuPalette::BOX_BORDER, BAND_OPACITY);
    return layers;
}

void returnToBattle(bool turnSpent) {
    Director::SELF->setPanel(Battle::SELF);
    if (turnSpent) {
        Battle::SELF->com->close();
        Battle::SELF->stepback();
    }
}

} // namespace

// The order matters: the first page writes to the message bar while it is drawn, so `SELF` and the
// bar must both be set before `setPage`.
Menu::Menu() {
    SELF = this;
    Audio::sfx("open");
    add(makeBackdrop());
    messageBar_ = make<MessageBar>();
    setPage(std::make_shared<StatusPage>());
}

Menu::~Menu() {
    // Another menu may have taken over the pointer by now, and it must keep it.
    if (SELF == this) {
        SELF = nullptr;
    }
}

// Needs an open menu, as `SELF` is used without a check.
void Menu::msg(std::string_view text, std::shared_ptr<Node> icon) {
    SELF->messageBar_->show(text, std::move(icon));
}

void Menu::setPage(std::shared_ptr<MenuPage> next) {
    // There is no page yet when the constructor calls this.
    if (page_) {
        page_->close();
        remove(*page_);
    }
    page_ = add(std::move(next));
    page_->redraw();
}

void Menu::exit() {
    page_->close();
    Audio::sfx("close");
    if (Battle::BATTLE_MODE) {
        // The page is asked about the turn before the panel changes, and `returnToBattle` uses
        // nothing of the menu afterwards.
        returnToBattle(page_->spentTurn());
    } else {
        Director::SELF->setPanel(Director::FIELD);
    }
}

void Menu::update() {
    page_->update();
}

void Menu::tap(const Touch& touch) {
    page_->tap(touch);
}

void Menu::touchDown(const Touch& touch) {
    page_->touchDown(touch);
}

void Menu::touchUp(const Touch& touch) {
    page_->touchUp(touch);
}

void Menu::touchMoved(const Touch& touch, Point by) {
    page_->touchMoved(touch, by);
}

void Menu::wheel(int notches) {
    page_->wheel(notches);
}

void Menu::keyDown(const KeyEvent& event) {
    // These keys leave the menu from whatever page is open, whereas `back` lets the page decide.
    if (event.keyCode == KeyCode::ENTER || event.keyCode == KeyCode::MENU) {
        exit();
    } else {
        page_->keyDown(event);
    }
}

void Menu::back() {
    page_->back();
}

} // namespace nl
