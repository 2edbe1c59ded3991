#pragma once

#include "tools/drive/walkthrough/Fighter.h"
#include "tools/drive/walkthrough/Reader.h"
#include "tools/drive/walkthrough/Walker.h"

namespace nl {

/// A player who follows a walkthrough. They may look at the game's state, but change it only by touches and keys.
struct Walkthrough {
    Reader reader;
    Fighter fighter;
    Walker walker;

    explicit Walkthrough(Driver& driver) : reader(driver), fighter(driver, reader), walker(driver, reader, fighter) {}
};

} // namespace nl
