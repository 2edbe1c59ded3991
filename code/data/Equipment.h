#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace nl {

/// The places in a record's equipment.
struct Slot {
    static constexpr std::size_t MIND = 0;
    static constexpr std::size_t HEART = 1;
    static constexpr std::size_t ATTIRE = 2;
    /// The first of three.
    static constexpr std::size_t MEMENTO = 3;
    static constexpr std::size_t COUNT = 6;

    static constexpr std::array TOTEMS{MIND, HEART};
};

/// The id of the item in each slot; the empty text for none.
using Equipment = std::array<std::string, Slot::COUNT>;

} // namespace nl
