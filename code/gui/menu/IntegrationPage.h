#pragma once

#include "code/data/GameData.h"
#include "code/gui/menu/MenuPage.h"

namespace nl {

/// Shows how far each party member has integrated each species, and the boon that awaits them at the end.
class IntegrationPage : public MenuPage {
public:
    IntegrationPage();

    void redraw() override;

private:
    enum class Column { Species, Boon };

    struct Cell {
        std::size_t row;
        Column column;
        bool operator==(const Cell&) const = default;
    };

    void choose(const StatsPtr& member);

    void drawMemberButton(const StatsPtr& member, std::size_t index);
    void drawList();
    void drawFigures();
    void explain() const;

    StatsPtr member_;
    std::vector<IntegrationRow> list_;
    std::optional<Cell> sel_;
};

} // namespace nl
