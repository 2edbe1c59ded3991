#pragma once

#include "platform/display/Container.h"

namespace nl {

/// The bar along the top of the editor: the brush's swatch and the buttons that open the pop-ups.
class EditorTopbar : public Container {
public:
    static constexpr double HEIGHT = 16;

    EditorTopbar() { redraw(); }

    void redraw();

private:
    void addEpisodeButtons();
};

} // namespace nl
