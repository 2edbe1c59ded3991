#pragma once

#include "code/gui/menu/MenuPage.h"

namespace nl {

class Brewing;

/// Brews potions from the species that the party holds: pick a bottle, then two species. Nothing is used up, but in a
/// battle it takes the acting member's turn.
class PotionsPage : public MenuPage {
public:
    void redraw() override;
    bool spentTurn() const override { return endTurn_; }

    void update() override;
    void tap(const Touch& touch) override;

private:
    bool isChoosing() const { return !species_.empty(); }

    void drawBottles();
    void drawFlavourStrip();
    void drawSpeciesList();
    void drawSpecies(SwipeArea& list, std::size_t row);

    void selectPotion(std::size_t bottle);
    void selectMon(std::size_t row);
    void brew(std::size_t firstRow, std::size_t secondRow);
    void doneBrewing();
    void cancel();

    /// The selected bottle.
    std::optional<std::size_t> sel_;
    /// The totems to pick from; empty unless they are being picked.
    std::vector<std::string> species_;
    /// The row of the first species picked.
    std::optional<std::size_t> mix_;
    std::shared_ptr<Brewing> brewing_;
    bool endTurn_ = false;
};

} // namespace nl
