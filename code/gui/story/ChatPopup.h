#pragma once

#include "code/gui/widgets/Panel.h"
#include "code/utils/TapMap.h"

namespace nl {

/// The chat picker: a tile for each member's thoughts and one for each pair's talk, dull once it has been heard.
class ChatPopup : public Panel {
public:
    /// A region for each tile, named as in "corvin_deugan:" and the id of the branch on offer, if there is one.
    TapMap tapmap;

    ChatPopup();

    void tap(const Touch& touch) override;

private:
    void drawBackdrop(double width, double height);
    /// The same id twice makes a tile of that member's thoughts.
    void drawTile(const std::string& first, const std::string& second, int column, int row);
};

} // namespace nl
