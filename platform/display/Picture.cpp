#include "platform/display/Picture.h"

#include "platform/display/Texture.h"

namespace nl {

Picture Picture::of(Bitmap bitmap) {
    if (bitmap.width() == 0 || bitmap.height() == 0) {
        return {};
    }
    const auto texture = std::make_shared<Texture>();
    texture->width = bitmap.width();
    texture->height = bitmap.height();
    const Rect whole{0, 0, static_cast<double>(texture->width), static_cast<double>(texture->height)};
    texture->patches.push_back({whole, [kept = std::move(bitmap)] { return kept; }});
    return {texture, whole};
}

} // namespace nl
