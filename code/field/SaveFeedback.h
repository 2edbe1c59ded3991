#pragma once

#include "platform/display/Geometry.h"

namespace nl {

/// How the player learns whether a save went well, wherever it was made.
struct SaveFeedback {
    static constexpr auto SOUND = "spell_cure";
    static constexpr Rgb GLOW = 0x9FECFC;
    static constexpr auto FAILURE = "Your game could not be saved!";
};

} // namespace nl
