#pragma once

#include "platform/display/Image.h"

namespace nl {

/// A picture of the whole display as it is now, at logical resolution. It lasts for as long as someone holds it.
class Screenshot : public Image {
public:
    explicit Screenshot(bool blurred = false);
};

} // namespace nl
