#pragma once

#include "platform/display/Container.h"

// How the encyclopaedia lays out the selected entry. What has not been seen keeps its secrets.

namespace nl {

struct EncyclopaediaEntry;

/// The heading and all below it, in a pane of that width. With `besideFigure` it keeps to the left.
void drawArticle(Container& pane, const EncyclopaediaEntry& entry, double paneWidth, bool besideFigure);

/// The two lines of facts, in the part of the message bar that begins at `corner`.
void drawFacts(Container& page, const EncyclopaediaEntry& entry, Point corner);

} // namespace nl
