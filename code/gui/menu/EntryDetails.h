#pragma once

#include "platform/display/Container.h"

// How the encyclopaedia lays out the selected entry. What has not been seen keeps its secrets.

namespace nl {

struct EncyclopaediaEntry;

/// The heading and all below it, in a pane of that width. Its paragraphs wrap at `textWidth`.
void drawArticle(Container& pane, const EncyclopaediaEntry& entry, double paneWidth, double textWidth);

/// The two lines of facts, in the part of the message bar that begins at `corner`.
void drawFacts(Container& page, const EncyclopaediaEntry& entry, Point corner);

} // namespace nl
