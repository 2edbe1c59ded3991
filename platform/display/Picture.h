#pragma once

#include "platform/display/Geometry.h"

#include <functional>
#include <memory>

namespace nl {

class Bitmap;
class Texture;

/// A rectangle of a texture: what an atlas hands out and an image shows. The default one is empty.
struct Picture {
    std::shared_ptr<const Texture> texture;
    Rect source;

    /// A picture on a texture of its own.
    static Picture of(Bitmap bitmap);
    /// The same, its pixels made by `pixels` whenever they are uploaded rather than kept.
    static Picture of(int width, int height, std::function<Bitmap()> pixels);

    double width() const { return source.width; }
    double height() const { return source.height; }
    explicit operator bool() const { return texture != nullptr; }

    /// The piece at `area`, measured from this picture's top-left corner.
    Picture part(const Rect& area) const {
        return {texture, {source.x + area.x, source.y + area.y, area.width, area.height}};
    }

    friend bool operator==(const Picture&, const Picture&) = default;
};

} // namespace nl
