#pragma once

#include "platform/display/Container.h"

namespace nl {

/// The word that ends a won battle. It shrinks into place in the middle of the screen as it appears.
class VictoryBanner : public Container {
public:
    VictoryBanner();

    void update();

private:
    void showAt(double opacity);
};

} // namespace nl
