/*
 * Keeps tap regions in a list in the order they were added, and searches it from end to end for
 * the one a point falls in.
 */
#include "code/utils/TapMap.h"

namespace nl {

void TapMap::addRegion(std::string_view name, double x, double y, double width, double height) {
    // The replaced region is added again at the end, so it now wins over those it overlaps.
    std::erase_if(regions_, [name](const Region& region) { return region.name == name; });
    regions_.push_back({std::string(name), {std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height)}});
}

std::optional<std::string> TapMap::touchedRegion(Point point, double modX, double modY) const {
    const Point tested = point + Point{modX, modY};
    if (bounds && !bounds->contains(tested)) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    for (const Region& region : regions_) {
        // Later matches overwrite earlier ones, but a dummy counts only while nothing is found, so
        // a real region wins whichever was added first.
        if (region.area.contains(tested) && (!found || region.name != DUMMY)) {
            found = region.name;
        }
    }
    return found;
}

std::optional<Rect> TapMap::region(std::string_view name) const {
    const auto found = std::ranges::find(regions_, name, &Region::name);
    return found == regions_.end() ? std::nullopt : std::optional(found->area);
}

} // namespace nl
