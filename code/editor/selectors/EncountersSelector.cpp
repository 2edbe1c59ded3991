/*
 * Draws each encounter group as a table and edits its rows in place. Tapping a cell opens the
 * species chooser, whose answer goes through change to setFoe, while a tap with Shift goes to
 * removeFoe. A Cell points into the episode's list and holds a plain row number, so it is good
 * only until groups are added or rows are removed. chooser_ marks that a choice is pending, and
 * build clears it.
 */
#include "code/editor/selectors/EncountersSelector.h"

#include "code/data/world/Episode.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorButton.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/InputLabel.h"
#include "code/editor/selectors/SpeciesChooser.h"
#include "code/utils/Key.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr double WHEEL_STEP = 6;
constexpr Point FIRST_TABLE{10, 10};
constexpr double TABLE_PITCH = 105;
constexpr double ADD_WIDTH = 80;

// Within a table.
constexpr Rect FRAME{-1, -1, 100, 222};
constexpr Rect ID{2, 2, 94, InputLabel::HEIGHT};
constexpr Point APPEND{2, 18};
constexpr Rect FIRST_COUNT{2, 37, 14, InputLabel::HEIGHT};
constexpr Point FIRST_CELL{18, 34};
constexpr Point CELL_PITCH{20, 22};
constexpr double CELL_SIZE = 18;
constexpr double CELL_OPACITY = 0.5;
constexpr int FOES = 4;

} // namespace

void EncountersSelector::wheel(int notches) {
    change([&] { scroll_ = std::min(scroll_ + notches * WHEEL_STEP, 0.0); });
}

void EncountersSelector::build() {
    defaultSetup();
    chooser_.reset();
    // Before scrolling, three groups put the tables at 10, 115 and 220 and the add button at 325.
    Point at = FIRST_TABLE + Point{scroll_, 0};
    for (Encounters& group : Editor::episode->encounters) {
        addTable(group, at);
        at.x += TABLE_PITCH;
    }
    make<EditorButton>("(add new)", at, changing([] { Editor::episode->encounters.emplace_back(); }), ADD_WIDTH);
}

void EncountersSelector::addTable(Encounters& group, Point at) {
    const auto table = make<Container>(at.x, at.y);
    drawFramedBox(*table, FRAME);
    table->make<InputLabel>("", group.id, ID);
    // A new row starts with one foe, because removeFoe drops a row that has none.
    table->make<EditorButton>("Append", APPEND,
                              changing([&group] { group.list.push_back({.count = 1, .species = {0}}); }), ID.width);
    for (int row = 0; row < std::ssize(group.list); ++row) {
        table->make<InputLabel>("", group.list[row].count, FIRST_COUNT)->y += CELL_PITCH.y * row;
        for (int foe = 0; foe < FOES; ++foe) {
            addCell(*table, {&group, row, foe});
        }
    }
}

void EncountersSelector::addCell(Container& table, const Cell& cell) {
    const Point at = FIRST_CELL + Point{CELL_PITCH.x * cell.foe, CELL_PITCH.y * cell.row};
    const auto square = table.make<Tappable>(at, [this, cell] { tapCell(cell); });
    square->make<Quad>(0, 0, CELL_SIZE, CELL_SIZE, EditorPalette::DARK_GREY, CELL_OPACITY);
    // Cells past the last foe show no icon but can still be tapped.
    if (const auto& foes = cell.group->list[cell.row].species; cell.foe < std::ssize(foes)) {
        square->add(SpeciesChooser::icon(foes[cell.foe]))->moveTo(1, 1);
    }
}

void EncountersSelector::tapCell(const Cell& cell) {
    if (chooser_) {
        return;
    }
    if (Key::isDown(Key::SHIFT)) {
        change([&] { removeFoe(cell); });
        return;
    }
    // Typed ids and counts are stored first, then the entries are locked while the chooser is up.
    save();
    forEachEntry(&InputLabel::lock);
    chooser_ = make<SpeciesChooser>([this, cell](int species) { change([&] { setFoe(cell, species); }); });
}

// A cell past the end appends: with two foes, a choice in the fourth cell becomes the third foe.
void EncountersSelector::setFoe(const Cell& cell, int species) {
    auto& foes = cell.group->list[cell.row].species;
    (cell.foe < std::ssize(foes) ? foes[cell.foe] : foes.emplace_back()) = species;
}

void EncountersSelector::removeFoe(const Cell& cell) {
    auto& rows = cell.group->list;
    auto& foes = rows[cell.row].species;
    if (cell.foe < std::ssize(foes)) {
        foes.erase(foes.begin() + cell.foe);
    }
    // foes refers into the row, so it must not be used once the row is erased.
    if (foes.empty()) {
        rows.erase(rows.begin() + cell.row);
    }
}

} // namespace nl
