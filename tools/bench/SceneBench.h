#pragma once

namespace nl {

class Report;
struct Options;

/// Runs the game in this process, off the screen: the frames of the heaviest scenes, the changes of screen, and
/// whether many of those leave anything behind. Without `shaderCache` the GPU's driver must have been told to cache
/// none of the programs it builds, so that first showings are those of a first start.
void measureScenes(Report& report, const Options& options, bool shaderCache);

} // namespace nl
