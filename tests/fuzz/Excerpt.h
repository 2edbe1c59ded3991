#pragma once

#include "platform/xml/Xml.h"

namespace nl {

/// A few rooms of a story, with what goes on in them and a start point. It is small enough to load quickly, and for a
/// fault anywhere in it to be met in a short play.
struct Excerpt {
    XmlElement world{"world"};
    XmlElement episode{"episode"};

    /// A room where the episode has put something, and the next rooms of its area.
    static Excerpt atRandom(const XmlElement& wholeWorld, const XmlElement& wholeEpisode);
};

} // namespace nl
