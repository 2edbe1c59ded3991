#pragma once

#include <memory>

namespace nl {

/// Shares ownership until the frame ends. Hand over whatever is dropped while one of its own calls may be running.
void keepUntilFrameEnd(std::shared_ptr<const void> object);

/// Lets all of it go. The stage calls this between frames.
void endFrame();

} // namespace nl
