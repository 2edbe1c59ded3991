#pragma once

namespace nl {

/// Puts the game's static state back as a new process has it, so that the tests of one program may run in one process
/// and in any order.
///
/// It wipes the game as quitting to the title does, and then what outlives a quit: what the run of the program keeps
/// on purpose (money, the lasting flags, the encounter meter), the screens that a new game replaces only as it reaches
/// them, the input, and the editor's choices.
void freshStart();

} // namespace nl
