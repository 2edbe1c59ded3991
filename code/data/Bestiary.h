#pragma once

#include "code/data/Gambit.h"
#include "code/data/Stats.h"

#include <string_view>
#include <vector>

namespace nl {

/// The species of miasmon.
struct Bestiary {
    using enum LifeType;
    using enum GambitTarget;

    /// The points at which a character is fully integrated with a species and gains its boon.
    static constexpr int MAX_INTEGRATION = 600;

    /// A template for each species. Episode files name species by their place here, so the order is fixed.
    static const std::vector<Stats> MONSTERS;

    /// A fresh record of the species, or null when there is none of that id. It is named "SUMMONED", unless `paragon`
    /// asks for a foe with a paragon's rapport. A leading "*" on the id gives it the paragon mark.
    static StatsPtr totem(std::string_view totemId, bool paragon = false);
};

} // namespace nl
