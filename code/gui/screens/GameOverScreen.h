#pragma once

#include "code/gui/widgets/TapPanel.h"

namespace nl {

/// Where a lost battle leads. A tap returns to the title.
class GameOverScreen : public TapPanel {
public:
    GameOverScreen();

    static void toTitle();

    void tap(const Touch& touch) override;
};

} // namespace nl
