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

    /// The command wheel is waiting for a choice.
    static bool mustChoose();

    /// Plays the battle to its end and reads what follows. Throws `DriveError` when it is lost.
    void fight();
    /// Plays on until it is that member's turn, and takes it as told.
    void takeTurn(const Tactic& order);

private:
    struct Choice {
        std::string button = "wait";
        /// Null for a whole side, whose button is `side`.
        StatsPtr target;
        std::string_view side;
    };

    void playTurn();
    static Choice chosenBy(const Tactic& order);
    static Choice bestChoice();
    void perform(const Choice& choice);
    void press(std::string_view button);
    void tapButton(std::string_view button);

    Driver& driver_;
    Reader& reader_;
};

} // namespace nl
