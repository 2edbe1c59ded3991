#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace nl {

/// The first of `items` whose `key` (a member, or a function of the item) is `wanted`; null when there is none.
template <class Item, class Key>
std::shared_ptr<Item> firstWith(const std::vector<std::shared_ptr<Item>>& items, Key key, std::string_view wanted) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return std::invoke(key, *item) == wanted; });
    return found == items.end() ? nullptr : *found;
}

} // namespace nl
