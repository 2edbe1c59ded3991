#pragma once

#include "code/data/Type.h"
#include "code/gui/widgets/MenuPalette.h"

namespace nl {

/// The colours of the glyphs that mark skills and sentiments, in battle and in the menu alike.
struct GlyphColours {
    static constexpr Rgb PASSIVE = 0x48984B;
    static constexpr Rgb REACTION = 0xDB5449;
    static constexpr Rgb BOON = 0x4293E2;
    static constexpr Rgb DRAWBACK = REACTION;
    static constexpr Rgb INTEGRATION = 0x386D79;

    /// Potions and passives have no sentiment, and take the plain text colour.
    static Rgb of(Sentiment sentiment) {
        return Type::SENTIMENT_COLOURS.has(sentiment) ? Type::SENTIMENT_COLOURS[sentiment] : MenuPalette::TEXT1;
    }
};

} // namespace nl
