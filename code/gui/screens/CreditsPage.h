#pragma once

#include "code/gui/widgets/TapPanel.h"

namespace nl {

/// The title screen's page that says who made the game.
class CreditsPage : public TapPanel {
public:
    explicit CreditsPage(Action back);
};

} // namespace nl
