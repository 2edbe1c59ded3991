#pragma once

namespace nl {

/// A rule that numbers cannot express, carried by a skill or by whoever wears it.
enum class Special {
    NONE,

    // Traits, which equipment gives to its wearer.
    MANACC,         ///< the summon misses unless its reaction succeeds
    CALM,           ///< skills that excite leave the wearer unmoved
    STOIC,          ///< takes no moods
    NEUROTIC,       ///< is excited twice as much
    DREAMER,        ///< summons are a quarter stronger
    ALCHEMIST,      ///< potions are twice as strong
    IMPRESSIONABLE, ///< rune shifts are doubled
    CONNECT,        ///< summons of the wearer's own sentiment are doubled
    DISCONNECT,     ///< summons of other sentiments are halved

    /// The mark of a paragon miasmon. It is set on the record itself and outlasts recalculation.
    PARAGON,

    // Spells with an outcome of their own.
    FEED,
    DIFFERENCE,
    KO,
    EMPATHY,
};

} // namespace nl
