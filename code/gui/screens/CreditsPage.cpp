/*
 * Sets out a heading, the kinds of work, the author and the address as centred lines at fixed
 * heights, above a button that runs the given action.
 */
#include "code/gui/screens/CreditsPage.h"

#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Screen.h"

namespace nl {

CreditsPage::CreditsPage(Action back) {
    addCentred("CREDITS", 10, MenuPalette::BOX_BORDER, Label::FONT_TITLE);
    addCentred("Concept / Design / Writing / Graphics / Music / Programming:", 32, MenuPalette::BOX_BORDER);
    addCentred(Screen::AUTHOR, 50, MenuPalette::TEXT1);
    addCentred("(" + Screen::makerAddress() + ")", 60, MenuPalette::BOX_BORDER);
    addBackButton(std::move(back));
}

} // namespace nl
