#pragma once

namespace nl {

class Report;

/// These figures are of whole processes: the game's, against the bare window's.
/// From launch to the title screen's first frame, against a bare window's.
void measureStartUp(Report& report);
/// The time and the peak memory of the whole playthrough.
void measurePlaythrough(Report& report);

} // namespace nl
