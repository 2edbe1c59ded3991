#include "platform/display/DrawList.h"

#include "platform/display/Texture.h"

#include <array>

namespace nl {
namespace {

/// How far, in texels, sampling stays inside a picture so that its neighbours on the sheet never show.
constexpr double SHARP_INSET = 1.0 / 64;
constexpr double SMOOTH_INSET = 0.5;

Pixel premultiplied(Rgb tint, double alpha) {
    const auto opacity = static_cast<unsigned>(alpha * 256);
    const auto scaled = [&](Rgb channel) { return static_cast<std::uint8_t>((channel & 255) * opacity >> 8); };
    return {scaled(tint >> 16), scaled(tint >> 8), scaled(tint), scaled(255)};
}

Rect textureCoordinates(const Sprite& sprite, const Texture* texture) {
    if (texture == nullptr) {
        return {};
    }
    const Rect area = sprite.texture != nullptr ? sprite.source : texture->whiteSpot.value_or(Rect{});
    const double inset = sprite.smooth || sprite.texture == nullptr ? SMOOTH_INSET : SHARP_INSET;
    const double perColumn = 1.0 / texture->width;
    const double perRow = 1.0 / texture->height;
    return {(area.x + inset) * perColumn, (area.y + inset) * perRow, (area.width - 2 * inset) * perColumn,
            (area.height - 2 * inset) * perRow};
}

/// An upright sprite starts on a whole device pixel, so that all its texels come out the same size.
Transform snapped(Transform place) {
    if (place.b == 0 && place.c == 0) {
        const double left = std::floor(place.tx + 0.5);
        const double top = std::floor(place.ty + 0.5);
        place.a = std::floor(place.tx + place.a + 0.5) - left;
        place.d = std::floor(place.ty + place.d + 0.5) - top;
        place.tx = left;
        place.ty = top;
    }
    return place;
}

} // namespace

void DrawList::reset(const Rect& viewport) {
    viewport_ = viewport;
    vertices_.clear();
    batches_.clear();
}

void DrawList::add(const Sprite& sprite, const std::optional<Rect>& clip) {
    const Rect extent = sprite.place.apply(Rect{0, 0, 1, 1});
    if (!(sprite.alpha > 0) || extent.intersected(clip.value_or(viewport_)).empty()) {
        return;
    }
    Batch& batch = batchFor(sprite, clip);
    ++batch.sprites;

    const Transform place = snapped(sprite.place);
    const Rect uv = textureCoordinates(sprite, batch.texture);
    const Pixel colour = premultiplied(sprite.tint, std::min(sprite.alpha, 1.0));
    static constexpr std::array<Point, 4> CORNERS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const Point corner : CORNERS) {
        const Point at = place.apply(corner);
        vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                             static_cast<float>(uv.x + corner.x * uv.width),
                             static_cast<float>(uv.y + corner.y * uv.height), colour});
    }
}

DrawList::Batch& DrawList::batchFor(const Sprite& sprite, const std::optional<Rect>& clip) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        const bool samePixels = last.texture == sprite.texture && last.smooth == sprite.smooth;
        const bool lendsWhite = sprite.texture == nullptr && last.texture != nullptr && last.texture->whiteSpot;
        if ((samePixels || lendsWhite) && last.blend == sprite.blend && last.clip == clip) {
            return last;
        }
    }
    return batches_.emplace_back(Batch{sprite.texture, sprite.blend, sprite.smooth, clip, vertices_.size(), 0});
}

} // namespace nl
