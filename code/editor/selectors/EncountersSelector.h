#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

struct Encounters;

/// The episode's encounter groups as tables side by side: a row for each entry, with its count and its foes.
class EncountersSelector : public EditorSelector {
public:
    void wheel(int notches) override;
    /// Stores the groups' ids and the rows' counts as they are typed.
    void save() const { commit(); }

private:
    /// A foe's place in a table.
    struct Cell {
        Encounters* group;
        int row;
        int foe;
    };

    void build() override;
    void addTable(Encounters& group, Point at);
    void addCell(Container& table, const Cell& cell);
    void tapCell(const Cell& cell);

    static void setFoe(const Cell& cell, int species);
    static void removeFoe(const Cell& cell);

    double scroll_ = 0;
    std::shared_ptr<Node> chooser_;
};

} // namespace nl
