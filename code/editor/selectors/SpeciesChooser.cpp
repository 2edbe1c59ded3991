/*
 * Fills a framed panel with one tappable icon for each row of Bestiary::MONSTERS. tapSpecies
 * remembers the last index tapped, and passes it to the callback when the same icon is tapped
 * again.
 */
#include "code/editor/selectors/SpeciesChooser.h"

#include "code/data/Bestiary.h"
#include "code/data/Item.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/EditorSelector.h"
#include "code/editor/EditorTopbar.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"

namespace nl {
namespace {

constexpr double MARGIN = 50;
constexpr double NAME_INSET = 2;
constexpr Point FIRST_ICON{10, 20};
constexpr Point ICON_PITCH{20, 20};
constexpr int PER_ROW = 10;

} // namespace

SpeciesChooser::SpeciesChooser(std::function<void(int)> onChosen)
    : Container(MARGIN, MARGIN), onChosen_(std::move(onChosen)) {
    // The margin is taken off on both sides, and the top bar's height off the bottom as well.
    const Point size{Screen::W - 2 * MARGIN, Screen::H - EditorTopbar::HEIGHT - 2 * MARGIN};
    drawFramedBox(*this, Rect::between(-1, -1, size.x + 1, size.y + 1));
    selectedName_ = make<Label>("", NAME_INSET, NAME_INSET, size.x, EditorPalette::LIGHT_GREY);
    for (int species = 0; species < std::ssize(Bestiary::MONSTERS); ++species) {
        // Ten to a row: species 10 begins the second row, at {10, 40}.
        const Point at = FIRST_ICON + inRows(species, PER_ROW, ICON_PITCH);
        make<Tappable>(at, [this, species] { tapSpecies(species); })->add(icon(species));
    }
}

std::shared_ptr<Node> SpeciesChooser::icon(int species) {
    return Item::icon(Bestiary::MONSTERS.at(species).totemRef);
}

void SpeciesChooser::tapSpecies(int species) {
    // A tap on another icon moves the selection, so the two taps must follow each other. The
    // selection stays after a choice, and a third tap reports it again.
    if (selected_ == species) {
        onChosen_(species);
        return;
    }
    selected_ = species;
    selectedName_->change(Bestiary::MONSTERS.at(species).name());
}

} // namespace nl
