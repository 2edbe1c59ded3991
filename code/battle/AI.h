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
    std::optional<Choice> choose();
    std::optional<Choice> consider(const Gambit& gambit);
    std::optional<Choice> aim(const Gambit& gambit) const;
    std::optional<Choice> takeCombo() const;
    void act(Choice choice);

    /// A skill that waits for the extra turn of the foe who queued it.
    static inline std::optional<Gambit> combo;

    Battle& battle_;
    StatsPtr foe_;
};

} // namespace nl
