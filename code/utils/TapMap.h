#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

/// Named rectangles that turn a tap's place into a command. A name is a prefix and its arguments, as in "slot|3".
class TapMap {
public:
    /// Takes taps without meaning anything, and only where no other region does.
    static constexpr std::string_view DUMMY = "dummy";

    /// Nothing outside it is found.
    std::optional<Rect> bounds;

    TapMap() = default;
    explicit TapMap(const Rect& within) : bounds(within) {}

    /// Replaces any region of that name. The measures are cut to whole pixels.
    void addRegion(std::string_view name, double x, double y, double width, double height);
    void addRegion(std::string_view name, const Rect& area) {
        addRegion(name, area.x, area.y, area.width, area.height);
    }
    void clear() { regions_.clear(); }

    /// The region that holds the point moved by (`modX`, `modY`); of several, the one added last.
    std::optional<std::string> touchedRegion(Point point, double modX = 0, double modY = 0) const;

    /// Where the region of that name is.
    std::optional<Rect> region(std::string_view name) const;

private:
    struct Region {
        std::string name;
        Rect area;
    };

    std::vector<Region> regions_;
};

} // namespace nl
