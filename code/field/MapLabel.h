#pragma once

#include "platform/display/Container.h"

namespace nl {

/// The name of a place, on a scroll over its node of the world map.
class MapLabel : public Container {
public:
    /// The label now shown, if any.
    static inline std::weak_ptr<MapLabel> current;

    /// Replaces the current label with a new one, centred on `at` in the layer.
    static void show(Container& layer, const std::string& text, Point at);
    static void hide();

    MapLabel(const std::string& text, double atX, double atY);
};

} // namespace nl
