#include "platform/display/Renderer.h"

#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Sdl.h"

#include <map>

namespace nl {
namespace {

constexpr int INDICES_PER_SPRITE = 6;

/// Colours are premultiplied, so the source is always taken whole.
SDL_BlendMode blendMode(Blend blend) {
    const auto kept =
        blend == Blend::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect scissorOf(const Rect& clip) {
    constexpr double FAR = 1 << 15;
    const Rect near = clip.intersected({0, 0, FAR, FAR});
    const int left = roundToInt(near.x);
    const int top = roundToInt(near.y);
    return {left, top, roundToInt(near.right()) - left, roundToInt(near.bottom()) - top};
}

} // namespace

class Renderer::Device {
public:
    Device(SDL_Window* window, bool vsync)
        : sdl_(sdlChecked(SDL_CreateRenderer(window, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                 (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)))) {}

    SDL_Renderer* sdl() const { return sdl_.get(); }
    void forgetTextures() { uploads_.clear(); }

    void draw(const DrawList& list, Pixel background) {
        std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
        SDL_SetRenderDrawColor(sdl(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(sdl());
        for (const DrawList::Batch& batch : list.batches()) {
            drawBatch(batch, &list.vertices()[batch.firstVertex]);
        }
        SDL_RenderSetClipRect(sdl(), nullptr);
    }

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        SdlHandle<SDL_Texture> texture;
        std::size_t patches = 0;
        bool smooth = false;
    };

    void drawBatch(const DrawList::Batch& batch, const DrawList::Vertex* vertices) {
        const SDL_Rect scissor = scissorOf(batch.clip.value_or(Rect{}));
        if (batch.clip && SDL_RectEmpty(&scissor) == SDL_TRUE) {
            return;
        }
        SDL_RenderSetClipRect(sdl(), batch.clip ? &scissor : nullptr);
        SDL_Texture* texture = batch.texture != nullptr ? uploaded(*batch.texture, batch.smooth) : nullptr;
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(sdl(), blendMode(batch.blend));
        }
        growIndices(batch.sprites);
        constexpr int STRIDE = sizeof(DrawList::Vertex);
        const auto sprites = static_cast<int>(batch.sprites);
        SDL_RenderGeometryRaw(sdl(), texture, &vertices->x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&vertices->colour), STRIDE, &vertices->u, STRIDE,
                              sprites * 4, indices_.data(), sprites * INDICES_PER_SPRITE, sizeof(int));
    }

    void growIndices(std::size_t sprites) {
        while (indices_.size() < sprites * INDICES_PER_SPRITE) {
            const int first = static_cast<int>(indices_.size()) / INDICES_PER_SPRITE * 4;
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }

    SDL_Texture* uploaded(const Texture& source, bool smooth) {
        Upload& upload = uploads_[&source];
        if (!upload.texture) {
            upload.source = source.weak_from_this();
            upload.texture = sdlChecked(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                          source.width, source.height));
        }
        for (; upload.patches < source.patches.size(); ++upload.patches) {
            const Texture::Patch& patch = source.patches[upload.patches];
            Bitmap pixels = patch.pixels();
            pixels.premultiply();
            const SDL_Rect area{patch.x, patch.y, pixels.width(), pixels.height()};
            SDL_UpdateTexture(upload.texture.get(), &area, pixels.data(), area.w * static_cast<int>(sizeof(Pixel)));
        }
        if (upload.smooth != smooth) {
            // The filter changes at once, so what was queued with the old one must be drawn first.
            SDL_RenderFlush(sdl());
            SDL_SetTextureScaleMode(upload.texture.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            upload.smooth = smooth;
        }
        return upload.texture.get();
    }

    SdlHandle<SDL_Renderer> sdl_;
    std::map<const Texture*, Upload> uploads_;
    std::vector<int> indices_;
};

Renderer::Renderer(SDL_Window* window, bool vsync) : device_(std::make_unique<Device>(window, vsync)) {}

Renderer::~Renderer() = default;

void Renderer::present(const DrawList& list, int width, int height) {
    int currentWidth = 0;
    int currentHeight = 0;
    SDL_RenderGetLogicalSize(device_->sdl(), &currentWidth, &currentHeight);
    if (currentWidth != width || currentHeight != height) {
        SDL_RenderSetLogicalSize(device_->sdl(), width, height);
    }
    device_->draw(list, Pixel::opaque(0));
    SDL_RenderPresent(device_->sdl());
}

Bitmap Renderer::capture(const DrawList& list, int width, int height, Pixel background) {
    SDL_Renderer* sdl = device_->sdl();
    const auto target =
        sdlChecked(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    SDL_SetRenderTarget(sdl, target.get());
    device_->draw(list, background);
    Bitmap pixels(width, height);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderTarget(sdl, nullptr);
    pixels.unpremultiply();
    return pixels;
}

void Renderer::forgetTextures() {
    device_->forgetTextures();
}

} // namespace nl
