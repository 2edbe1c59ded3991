#pragma once

#include "platform/display/Container.h"

#include <string_view>

namespace nl {

struct Touch;

/// The overlay that offers to explain the rarer words of a line. It lies a layer above, in code/gui/story.
class Glossary : public Container {
public:
    /// A line has been typed out. If it holds any term, the overlay puts itself into `display`, which lies at the
    /// screen's origin and is emptied at every step of the conversation.
    virtual void check(Container& display, std::string_view text) = 0;

    /// True when the tap was the overlay's.
    virtual bool tap(const Touch& touch) = 0;
    virtual void update() = 0;
};

std::shared_ptr<Glossary> makeGlossary();

} // namespace nl
