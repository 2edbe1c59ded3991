#pragma once

#include "code/gui/menu/MenuPage.h"

namespace nl {

/// Lists what the party owns, and describes what is tapped. It changes nothing.
class InventoryPage : public MenuPage {
public:
    InventoryPage();

    void redraw() override;

private:
    void drawItem(SwipeArea& list, std::size_t index);
    void explain() const;

    /// Ids in the order of the item table, each paragon after its species.
    std::vector<std::string> items_;
    std::optional<std::size_t> sel_;
};

} // namespace nl
