/*
 * Covers the screen in black with two words in the middle; a tap, wherever it lands, starts a very
 * slow fade that leads to toTitle().
 */
#include "code/gui/screens/GameOverScreen.h"

#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Screen.h"

namespace nl {

GameOverScreen::GameOverScreen() {
    make<Quad>(0, 0, Screen::W, Screen::H, MenuPalette::BLACK);
    addCentred("GAME OVER", Screen::H / 2 - 5, MenuPalette::BOX_BORDER, Label::FONT_TITLE);
}

void GameOverScreen::toTitle() {
    Director::SELF->exitToTitle();
}

void GameOverScreen::tap(const Touch& /*touch*/) {
    Director::SELF->fade(toTitle, FadeTrans::SPEED_VERY_SLOW);
}

} // namespace nl
