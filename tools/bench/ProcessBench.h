#pragma once

namespace nl {

class Report;
struct Options;

/// These figures are of whole processes, so the benchmark runs itself again with one of these and a home folder.
constexpr const char* TITLE_CHILD = "--show-title";
constexpr const char* STORY_CHILD = "--play-story";

/// From launch to the title screen's first frame, against a bare window's.
void measureStartUp(Report& report);
/// The time and the peak memory of the whole playthrough.
void measurePlaythrough(Report& report);

/// The children's sides. Each writes to standard output only when it has got there.
void showTitle(const Options& options);
void playStory(const Options& options);

} // namespace nl
