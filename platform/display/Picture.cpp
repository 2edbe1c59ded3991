/*
 * Wraps pixels, ready or made on request, in a new texture with one patch and returns a picture
 * covering all of it.
 */
#include "platform/display/Picture.h"

#include "platform/display/Texture.h"

namespace nl {

Picture Picture::of(Bitmap bitmap) {
    if (bitmap.width() == 0 || bitmap.height() == 0) {
        return {};
    }
    // Read before the bitmap is moved away below.
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Returns a copy, so the pixels can be asked for again.
    return of(width, height, [kept = std::move(bitmap)] { return kept; });
}

Picture Picture::of(int width, int height, std::function<Bitmap()> pixels) {
    const auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    texture->patches.push_back({whole, std::move(pixels)});
    return {texture, whole};
}

} // namespace nl
