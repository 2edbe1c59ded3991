#pragma once

namespace nl {

class Driver;

/// Plays on sensibly from wherever the game is, until the party walks freely or the title's menu shows. Throws
/// `DriveError` at a dead end: a fade that never lifts, a scene or a battle that no longer answers, a screen that
/// cannot be left, or a party that cannot take a step.
void findWayOut(Driver& driver);

} // namespace nl
