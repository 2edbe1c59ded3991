#pragma once

#include "platform/runtime/Random.h"

#include <iterator>

namespace nl {

inline bool oneIn(int times) {
    return Random::below(times) == 0;
}

/// The list must not be empty.
template <class List>
auto& anyOf(List&& list) {
    return *std::next(std::begin(list), Random::below(static_cast<int>(std::size(list))));
}

} // namespace nl
