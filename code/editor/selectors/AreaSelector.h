#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

/// The list of the world's areas, where one is chosen or added.
class AreaSelector : public EditorSelector {
private:
    void build() override;
};

} // namespace nl
