#pragma once

#include "code/data/Gambit.h"

#include <optional>

namespace nl {

class Battle;

/// Takes a foe's turn: goes down its gambits for the first that applies, and starts that skill.
class AI {
public:
    /// The turn is chosen and begun at once.
    AI(Battle& battle, StatsPtr foe);

    /// Drops the queued combo.
    static void renew() { combo.reset(); }

private:
    struct Choice {
        std::string skill;
        std::vector<StatsPtr> targets;
        std::string comment;
    };
    /// A skill that waits for its user's extra turn.
    struct Combo {
        Gambit gambit;
        std::weak_ptr<Stats> user;
    };

    std::optional<Choice> choose();
    std::optional<Choice> consider(const Gambit& gambit);
    std::optional<Choice> aim(const Gambit& gambit) const;
    std::optional<Choice> takeCombo() const;
    void act(Choice choice);

    static inline std::optional<Combo> combo;

    Battle& battle_;
    StatsPtr foe_;
};

} // namespace nl
