#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

/// The object palette, from which things are dragged into the room.
class ObjectSelector : public EditorSelector {
private:
    void build() override;
};

} // namespace nl
