#pragma once

namespace nl {

class Report;
struct Options;

/// Runs the game in this process, off the screen: the frames of the heaviest scenes, the changes of screen, and
/// whether many of those leave anything behind.
void measureScenes(Report& report, const Options& options);

} // namespace nl
