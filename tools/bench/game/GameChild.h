#pragma once

#include <string_view>

namespace nl {

/// The game as the benchmark measures it: a program of its own, which links no more than the player's program does
/// besides the test driver. It is started with one of the roles and a home folder, and writes to its standard output
/// only when it has got there.
constexpr std::string_view GAME_CHILD = "nightloom-bench-game";
constexpr std::string_view TITLE_ROLE = "--show-title";
constexpr std::string_view STORY_ROLE = "--play-story";

/// The playthrough draws only this often.
constexpr int FRAMES_A_PICTURE = 600;

} // namespace nl
