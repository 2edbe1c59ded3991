#pragma once

#include "code/data/Stats.h"
#include "platform/display/Geometry.h"

#include <string>
#include <string_view>

namespace nl {

class Driver;

/// Plays a battle through real taps, by naming what to tap. What cannot be done throws `DriveError`.
class BattlePlayer {
public:
    explicit BattlePlayer(Driver& driver) : driver_(driver) {}

    /// The command wheel is open and takes taps.
    static bool isPlayersTurn();
    /// Where one of the wheel's buttons is. A memento also goes by the id of its skill.
    static Point buttonAt(std::string_view button);
    /// Where a combatant's status box is.
    static Point boxAt(std::string_view whom);
    /// A party member by character id; a foe by species or character id, the first that is not yet calmed; or "foe"
    /// and a foe's place from the left, as in "foe0".
    static StatsPtr combatant(std::string_view whom);

    /// Runs until it is a party member's turn.
    void untilTurn();
    /// On the next turn, selects a button and confirms it.
    void choose(std::string_view button);
    /// On the next turn, casts "summon" or a memento on a combatant, on the "party" or on the "foes".
    void cast(std::string_view what, std::string_view whom);
    /// Casts what has been chosen.
    void aimAt(std::string_view whom);
    /// On the next turn, drinks from a bottle, 0 to 5.
    void drink(int bottle);
    /// Runs until a reaction window opens, and taps in it.
    void react();

private:
    Driver& driver_;
};

} // namespace nl
