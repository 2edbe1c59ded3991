/*
 * Swapping `held_` first makes repeated calls harmless, and giving back cannot take the shared
 * count below zero.
 */
#include "code/field/Freeze.h"

#include "code/field/Field.h"

#include <utility>

namespace nl {

void Freeze::take() {
    if (!std::exchange(held_, true)) {
        ++Field::frozen;
    }
}

void Freeze::giveBack() {
    if (std::exchange(held_, false) && Field::frozen > 0) {
        --Field::frozen;
    }
}

} // namespace nl
