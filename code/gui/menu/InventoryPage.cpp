/*
 * Shows the owned items in a scrolling grid of two columns. The constructor collects the ids once,
 * and each redraw lays them out by index and looks up their counts afresh. A tap stores an index
 * and redraws, which also renews the message.
 */
#include "code/gui/menu/InventoryPage.h"

#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr std::size_t COLUMNS = 2;
constexpr Point MARGIN{10, 8};
constexpr Point GAP{6, 4};
constexpr double CELL_HEIGHT = 24;
// Within a cell.
constexpr Point ICON_AT{5, 4};
constexpr Point NAME_AT{34, 8};
constexpr double BOX_LEFT = 25;
constexpr double BOX_FROM_RIGHT = 10;
constexpr double COUNT_FROM_RIGHT = 17;

// On a screen 480 wide a cell is (480 - 20 - 6) / 2 = 227 wide. Index 3 is then row 1, column 1,
// at x = 10 + 233 = 243 and y = 8 + 28 = 36.
Rect cellOf(std::size_t index) {
    const double width = std::floor((Screen::W - 2 * MARGIN.x - GAP.x) / COLUMNS);
    const std::size_t row = index / COLUMNS;
    return {MARGIN.x + (width + GAP.x) * (index % COLUMNS), MARGIN.y + (CELL_HEIGHT + GAP.y) * row, width, CELL_HEIGHT};
}

} // namespace

// The list is not changed after this, so a selected index stays valid for as long as the page
// lives.
InventoryPage::InventoryPage() {
    for (const Item& item : Item::LIST) {
        for (const std::string& id : {item.id, Stats::paragonID(item.id)}) {
            if (GameData::inventory->has(id) > 0) {
                items_.push_back(id);
            }
        }
    }
}

void InventoryPage::redraw() {
    startPage("Inventory");
    SwipeArea& list = addList({0, 0, Screen::W, pageHeight()}, static_cast<int>(MARGIN.y));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        drawItem(list, i);
    }
    finishList(list);
    explain();
    finishPage(returnToHub);
}

void InventoryPage::drawItem(SwipeArea& list, std::size_t index) {
    Container& cells = list.content();
    const std::string& id = items_[index];
    const Rect cell = cellOf(index);
    const BoxStyle style = BoxStyle::plain(sel_ == index);

    // The box starts 25 into the cell, so the icon at 5 begins to the left of it. The tap region
    // is the whole cell, icon included.
    addBox(cells, Rect::between(cell.x + BOX_LEFT, cell.y, cell.right() - BOX_FROM_RIGHT, cell.bottom()), style);
    cells.add(Item::icon(id))->moveTo(inset(cell, ICON_AT));
    addItemName(cells, id, inset(cell, NAME_AT), style.text);
    addTextEndingAt(cells, std::to_string(GameData::inventory->has(id)),
                    inset(cell, {cell.width - COUNT_FROM_RIGHT, NAME_AT.y}), style.text);
    onTap(list.tapmap, std::to_string(index), cell, [this, index] {
        sel_ = index;
        answerTap();
    });
}

// With items but no selection this sets nothing, and the bar stays as empty as `startPage` left
// it.
void InventoryPage::explain() const {
    if (items_.empty()) {
        Menu::msg("\"Those who endure earthly poverty are rich in spirit\" is probably the kind of thing that some "
                  "wise person said at some point, maybe.");
    } else if (sel_) {
        const Item& item = *Item::find(items_[*sel_]);
        Menu::msg(fmt::format("{{{}}} - {}", item.name, item.desc), Item::icon(item.id));
    }
}

} // namespace nl
