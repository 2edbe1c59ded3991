#pragma once

#include "code/data/texts/Poem.h"
#include "code/gui/widgets/Panel.h"
#include "code/utils/TapMap.h"

namespace nl {

class FieldObject;
class SwipeArea;

/// A stone bud's puzzle: three slots for the lines of its species' poem. Solving it calls up the paragon.
class PoemPopup : public Panel {
public:
    PoemPopup(std::string species, std::shared_ptr<FieldObject> flower);

    void tap(const Touch& touch) override;
    void touchDown(const Touch& touch) override;
    void touchUp(const Touch& touch) override;
    void touchMoved(const Touch& touch, Point by) override;
    void update() override;

private:
    using Slots = std::array<std::string, Poem::LINES>;

    Slots solution() const;

    void redraw();
    void drawPanel(const Rect& panel);
    void drawSlot(std::size_t slot, const Rect& panel);
    void drawList(double top);
    void drawHalo(const Rect& around, int thickness);

    void chooseSlot(std::size_t slot);
    void place(std::size_t tag);
    void solve();
    void callParagon() const;

    std::string mon_;
    std::shared_ptr<FieldObject> flower_;
    /// Fragment ids; empty for an empty slot.
    Slots slots_;
    /// The fragments held that are in no slot.
    std::vector<std::string> tags_;
    std::size_t sel_ = 0;
    /// The list is open for the selected slot.
    bool inside_ = false;
    bool done_;

    TapMap tapmap_;
    std::shared_ptr<SwipeArea> list_;
    /// What pulses: the cursor round the selected slot, or the frame round a solved poem.
    std::shared_ptr<Node> halo_;
};

} // namespace nl
