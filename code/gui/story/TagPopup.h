#pragma once

#include "code/gui/widgets/Panel.h"

#include <string_view>

namespace nl {

class FieldObject;

/// The tag over a chest or a person that names what the party has just gained. Any tap closes it.
class TagPopup : public Panel {
public:
    /// `id` is a poem fragment's or, with `gotZodediv`, an item's, which may be followed by "_" and anything.
    TagPopup(std::string_view id, const FieldObject& from, bool gotZodediv);

    void tap(const Touch& touch) override;
    /// The episode's first tag leads on to its explanation of poems.
    void close() override;

private:
    void drawItem(std::string_view itemId);
    void placeOver(Point tileCorner);
};

} // namespace nl
