/*
 * Binds the battle commands to BattlePlayer. Each command makes its own player, which holds
 * nothing but the driver, so whatever lasts from one command to the next lies in the game.
 */
#include "tools/drive/BattlePlayer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

#include <array>

namespace nl {
namespace {

void cast(ScriptLine& line) {
    // Read first, in its own statement, so that the two words cannot change places.
    const std::string what = line.word();
    BattlePlayer(line.driver).cast(what, line.word());
}

constexpr auto COMMANDS = std::to_array<ScriptCommand>({
    {"until-turn", [](ScriptLine& line) { BattlePlayer(line.driver).untilTurn(); }},
    {"tap-button", [](ScriptLine& line) { line.driver.tap(BattlePlayer::buttonAt(line.word())); }},
    {"tap-box", [](ScriptLine& line) { line.driver.tap(BattlePlayer::boxAt(line.word())); }},
    {"choose", [](ScriptLine& line) { BattlePlayer(line.driver).choose(line.word()); }},
    {"cast", cast},
    {"drink", [](ScriptLine& line) { BattlePlayer(line.driver).drink(line.integer()); }},
    {"react", [](ScriptLine& line) { BattlePlayer(line.driver).react(); }},
});

} // namespace

std::span<const ScriptCommand> battleCommands() {
    return COMMANDS;
}

} // namespace nl
