#pragma once

#include "platform/display/Bitmap.h"

#include <atomic>
#include <bit>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace nl {

/// What a GPU texture holds. The renderer makes the real one from this, and again when it has gained a patch
/// or the device was lost.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Pixels at a place. They are asked for only when a sprite first shows some of them, and are not kept.
    struct Patch {
        Rect area;
        std::function<Bitmap()> pixels;
    };

    int width = 0;
    int height = 0;
    std::vector<Patch> patches;

    /// A white spot, if there is one. Plain quads borrow it and so stay in this texture's batch.
    std::optional<Rect> whiteSpot;

    /// The size of the texture on the GPU. A side that is a power of two gains a texel there, which nothing samples:
    /// the GPU's driver may sample such textures with programs of their own, which it would have to build as well.
    int widthOnGpu() const { return sideOnGpu(width); }
    int heightOnGpu() const { return sideOnGpu(height); }

    /// The largest side that the GPU takes. A side that the extra texel would take past it stays as it is, so that a
    /// GPU whose limit is a page's side still holds the page.
    static void limitSidesOnGpu(int largest) { largestSideOnGpu_.store(largest, std::memory_order_relaxed); }
    static int largestSideOnGpu() { return largestSideOnGpu_.load(std::memory_order_relaxed); }

private:
    static int sideOnGpu(int side) {
        const bool padded = std::has_single_bit(static_cast<unsigned>(side)) && side < largestSideOnGpu();
        return padded ? side + 1 : side;
    }

    static inline std::atomic<int> largestSideOnGpu_{std::numeric_limits<int>::max()};
};

} // namespace nl
