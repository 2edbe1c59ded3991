/*
 * Turns a stream of sprites into one vertex array and a list of batches that index it in draw
 * order. Each sprite is culled, matched to a batch and written as four snapped, tinted vertices;
 * reset() must come first in a frame. Batches lie back to back in the array, so joining the
 * second-to-last one means inserting in the middle and shifting the last.
 */
#include "platform/display/DrawList.h"

#include "platform/display/Texture.h"

#include <array>
#include <cmath>

namespace nl {
namespace {

/// How far, in texels, sampling stays inside a picture so that its neighbours on the sheet never show.
constexpr double SHARP_INSET = 1.0 / 64;
// Half a texel puts the outermost samples on texel centres: a picture 10 texels wide is sampled
// from 0.5 to 9.5.
constexpr double SMOOTH_INSET = 0.5;

Pixel premultiplied(Rgb tint, double alpha) {
    // Runs to 256, not 255, so that full alpha leaves a channel unchanged: 255 * 256 >> 8 is 255,
    // while alpha 0.5 gives 127. Alpha must not exceed 1, which verticesOf() ensures.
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
    const double perColumn = 1.0 / texture->widthOnGpu();
    const double perRow = 1.0 / texture->heightOnGpu();
    return {(area.x + inset) * perColumn, (area.y + inset) * perRow, (area.width - 2 * inset) * perColumn,
            (area.height - 2 * inset) * perRow};
}

constexpr std::array<Point, 4> CORNERS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// An upright sprite starts on a whole device pixel, so that all its texels come out the same size.
Transform snapped(Transform place) {
    if (place.b == 0 && place.c == 0) {
        // Both edges are rounded, not the width, so sprites that touch still touch: 10.4 to 15.7
        // becomes 10 to 16, and a neighbour starting at 15.7 also starts at 16.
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
    // The negated test also drops a sprite whose alpha is not a number.
    if (!(sprite.alpha > 0) || extent.intersected(clip.value_or(viewport_)).empty()) {
        return;
    }
    const std::size_t count = batches_.size();
    const bool slips = count >= 2 && !joins(batches_.back(), sprite, clip) &&
                       joins(batches_[count - 2], sprite, clip) && isClearOf(batches_.back(), cornersOf(sprite));
    Batch& batch = slips ? batches_[count - 2] : batchFor(sprite, clip);
    // Takes the batch's texture, not the sprite's, since a plain sprite in a textured batch has to
    // sample that texture's white spot.
    const std::array<Vertex, 4> corners = verticesOf(sprite, batch.texture);
    ++batch.sprites;
    if (slips) {
        // Drawn before the last batch, which it does not touch, so the picture is the same with a draw call fewer.
        Batch& last = batches_.back();
        // The last batch starts where the one before it ends, so that is the insertion point: with
        // batches at 0 and 8, the new corners take 8 to 11 and the last batch moves to 12.
        vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(last.firstVertex), corners.begin(),
                         corners.end());
        last.firstVertex += corners.size();
    } else {
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    }
}

std::array<DrawList::Vertex, 4> DrawList::verticesOf(const Sprite& sprite, const Texture* texture) {
    const Transform place = snapped(sprite.place);
    const Rect uv = textureCoordinates(sprite, texture);
    const Pixel colour = premultiplied(sprite.tint, std::min(sprite.alpha, 1.0));
    std::array<Vertex, 4> vertices{};
    for (std::size_t i = 0; i < CORNERS.size(); ++i) {
        const Point at = place.apply(CORNERS[i]);
        vertices[i] = {static_cast<float>(at.x), static_cast<float>(at.y),
                       static_cast<float>(uv.x + CORNERS[i].x * uv.width),
                       static_cast<float>(uv.y + CORNERS[i].y * uv.height), colour};
    }
    return vertices;
}

Rect DrawList::cornersOf(const Sprite& sprite) {
    // Snapped as in verticesOf(), so the overlap test sees the sprite where it will be drawn.
    const Transform place = snapped(sprite.place);
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    for (const Point corner : CORNERS) {
        const Point at = place.apply(corner);
        left = std::min(left, at.x);
        top = std::min(top, at.y);
        right = std::max(right, at.x);
        bottom = std::max(bottom, at.y);
    }
    return {left, top, right - left, bottom - top};
}

bool DrawList::isClearOf(const Batch& batch, const Rect& area) const {
    // Looking further back would cost more than the draw calls it could save.
    constexpr std::size_t MOST_PASSED = 8;
    if (batch.sprites > MOST_PASSED) {
        return false;
    }
    for (std::size_t first = batch.firstVertex; first < batch.firstVertex + batch.sprites * CORNERS.size();
         first += CORNERS.size()) {
        const auto [left, right] =
            std::minmax({vertices_[first].x, vertices_[first + 1].x, vertices_[first + 2].x, vertices_[first + 3].x});
        const auto [top, bottom] =
            std::minmax({vertices_[first].y, vertices_[first + 1].y, vertices_[first + 2].y, vertices_[first + 3].y});
        // Strict comparisons let sprites share an edge. A turned sprite is judged by its upright
        // box, so some that would fit are refused.
        if (left < area.right() && area.x < right && top < area.bottom() && area.y < bottom) {
            return false;
        }
    }
    return true;
}

bool DrawList::joins(const Batch& batch, const Sprite& sprite, const std::optional<Rect>& clip) {
    const bool samePixels = batch.texture == sprite.texture && batch.smooth == sprite.smooth;
    // Works one way only: a textured sprite cannot join a plain batch, which has no texture to
    // sample. Smoothness need not match here.
    const bool lendsWhite = sprite.texture == nullptr && batch.texture != nullptr && batch.texture->whiteSpot;
    return (samePixels || lendsWhite) && batch.blend == sprite.blend && batch.clip == clip;
}

DrawList::Batch& DrawList::batchFor(const Sprite& sprite, const std::optional<Rect>& clip) {
    if (!batches_.empty() && joins(batches_.back(), sprite, clip)) {
        return batches_.back();
    }
    return batches_.emplace_back(Batch{sprite.texture, sprite.blend, sprite.smooth, clip, vertices_.size(), 0});
}

} // namespace nl
