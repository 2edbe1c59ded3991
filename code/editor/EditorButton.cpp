#include "code/editor/EditorButton.h"

#include "code/editor/EditorPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

constexpr double CAPTION_Y = 2;

} // namespace

EditorButton::EditorButton(std::string_view says, Point at, Action action, double width, Rgb colour)
    : Tappable(at, std::move(action)) {
    make<RoundedBox>(0, 0, width, HEIGHT, colour, colour, 0);
    const auto caption = make<Label>(says, MARGIN, CAPTION_Y, Screen::W, EditorPalette::BLACK);
    // Many captions are names that the user chose. One that is too long is squeezed rather than run into its neighbour.
    if (const double room = width - MARGIN - 1; caption->textWidth > room) {
        caption->scaleX = room / caption->textWidth;
    }
}

double EditorButton::widthFor(std::string_view says) {
    return Label(says, 0, 0, Screen::W, EditorPalette::BLACK).textWidth + 2 * MARGIN;
}

} // namespace nl
