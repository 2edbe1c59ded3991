#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Canvas.h"

#include <array>
#include <vector>

namespace nl {

/// One frame's sprites as vertices, in as few batches as their order allows. Each batch is one draw call. A sprite may
/// be drawn before a small batch that it does not overlap, to join the batch before that.
class DrawList : public Canvas {
public:
    struct Vertex {
        float x, y;
        float u, v;
        /// Premultiplied.
        Pixel colour;
    };

    struct Batch {
        const Texture* texture;
        Blend blend;
        bool smooth;
        std::optional<Rect> clip;
        /// Four vertices a sprite, clockwise from its top-left corner.
        std::size_t firstVertex;
        std::size_t sprites;
    };

    /// Starts afresh. Sprites wholly outside `viewport` are left out.
    void reset(const Rect& viewport);
    void add(const Sprite& sprite, const std::optional<Rect>& clip) override;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t sprites() const { return vertices_.size() / 4; }

private:
    static bool joins(const Batch& batch, const Sprite& sprite, const std::optional<Rect>& clip);
    static std::array<Vertex, 4> verticesOf(const Sprite& sprite, const Texture* texture);
    static Rect cornersOf(const Sprite& sprite);
    /// Whether no sprite of a small batch overlaps `area`, so that a sprite there may be drawn before them.
    bool isClearOf(const Batch& batch, const Rect& area) const;
    Batch& batchFor(const Sprite& sprite, const std::optional<Rect>& clip);

    Rect viewport_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace nl
