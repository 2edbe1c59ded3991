#pragma once

#include "tools/drive/walkthrough/Tactic.h"

namespace nl {

class Driver;
class Reader;

/// Plays battles by tapping the command wheel: by its tactics where one applies, and else by what helps most now.
class Fighter {
public:
    /// For the next `fight`, the first that applies winning.
    std::vector<Tactic> tactics;

    Fighter(Driver& driver, Reader& reader) : driver_(driver), reader_(reader) {}

    /// Plays the battle to its end and reads what follows. Throws `DriveError` when it is lost.
    void fight();

private:
    void playTurn();

    Driver& driver_;
    Reader& reader_;
};

} // namespace nl
