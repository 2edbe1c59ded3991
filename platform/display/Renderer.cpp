#include "platform/display/Renderer.h"

#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Sdl.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <span>

namespace nl {
namespace {

constexpr int CORNERS = 4;
constexpr int INDICES_PER_SPRITE = 6;

/// Colours are premultiplied, so the source is always taken whole.
SDL_BlendMode blendMode(Blend blend) {
    const auto kept =
        blend == Blend::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_ScaleMode scaleModeOf(bool smooth) {
    return smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

SdlHandle<SDL_Texture> newTexture(SDL_Renderer* sdl, SDL_TextureAccess access, int width, int height) {
    return sdlChecked(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, access, width, height));
}

SDL_Rect scissorOf(const Rect& clip) {
    constexpr double FAR = 1 << 15;
    const Rect near = clip.intersected({0, 0, FAR, FAR});
    const int left = roundToInt(near.x);
    const int top = roundToInt(near.y);
    return {left, top, roundToInt(near.right()) - left, roundToInt(near.bottom()) - top};
}

Bitmap premultipliedPixelsOf(const Texture::Patch& patch) {
    Bitmap pixels = patch.pixels();
    pixels.premultiply();
    return pixels;
}

bool isPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

/// As the GPU's driver sees it.
Renderer::Way wayOf(SDL_Texture* texture, Blend blend, bool offscreen) {
    Renderer::Way way{.offscreen = offscreen, .textured = texture != nullptr, .blend = blend};
    if (texture != nullptr) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(texture, &mode);
        way.smooth = mode != SDL_ScaleModeNearest;
        way.sideOfPowerOfTwo = isPowerOfTwo(width) || isPowerOfTwo(height);
    }
    return way;
}

void uploadPatch(SDL_Texture* texture, const Texture::Patch& patch, const Bitmap& pixels) {
    const SDL_Rect area{toInt(patch.area.x), toInt(patch.area.y), pixels.width(), pixels.height()};
    SDL_UpdateTexture(texture, &area, pixels.data(), area.w * static_cast<int>(sizeof(Pixel)));
}

} // namespace

class Renderer::Device {
public:
    Device(SDL_Window* window, bool vsync)
        : sdl_(sdlChecked(SDL_CreateRenderer(window, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                 (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)))) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(sdl(), &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0) {
            Texture::limitSidesOnGpu(std::min(info.max_texture_width, info.max_texture_height));
        }
    }

    SDL_Renderer* sdl() const { return sdl_.get(); }

    void forgetTextures() {
        uploads_.clear();
        white_.reset();
        // A new device has built none of its programs yet.
        warmUpSheet_.reset();
        warmUpTarget_.reset();
        if (!warmed_.empty() || warmingUp()) {
            warmUp();
        }
    }

    void draw(const DrawList& list, Pixel background) {
        std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
        SDL_SetRenderDrawColor(sdl(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(sdl());
        const bool offscreen = SDL_GetRenderTarget(sdl()) != nullptr;
        for (const DrawList::Batch& batch : list.batches()) {
            drawBatch(batch, std::span(list.vertices()).subspan(batch.firstVertex, batch.sprites * CORNERS), offscreen);
        }
        SDL_RenderSetClipRect(sdl(), nullptr);
    }

    void warmUp() {
        warmed_.clear();
        toWarmUp_ = Way::all();
    }

    bool warmingUp() const { return !toWarmUp_.empty(); }
    const std::set<Way>& drawn() const { return drawn_; }
    const std::set<Way>& warmed() const { return warmed_; }

    /// Draws in the next way that is still to be warmed up: a speck of nothing, which leaves the target as it was.
    void warmUpStep() {
        if (toWarmUp_.empty()) {
            return;
        }
        const Way way = toWarmUp_.front();
        toWarmUp_.erase(toWarmUp_.begin());
        if (way.offscreen) {
            if (!warmUpTarget_) {
                warmUpTarget_ = newTexture(sdl(), SDL_TEXTUREACCESS_TARGET, WARM_UP_SIDE, WARM_UP_SIDE);
            }
            SDL_SetRenderTarget(sdl(), warmUpTarget_.get());
        }
        if (!warmUpSheet_) {
            warmUpSheet_ = sheetOfSide(PLAIN_SIDE, Pixel{});
        }
        SDL_Texture* texture = warmUpSheet_.get();
        SDL_SetTextureScaleMode(texture, scaleModeOf(way.smooth));
        SDL_SetTextureBlendMode(texture, blendMode(way.blend));
        SDL_RenderSetClipRect(sdl(), nullptr);
        const std::array<DrawList::Vertex, CORNERS> speck{
            {{0, 0, 0, 0, {}}, {1, 0, 1, 0, {}}, {1, 1, 1, 1, {}}, {0, 1, 0, 1, {}}}};
        drawQuads(texture, speck);
        // The driver builds the program when it is given the draw, which is now rather than with the next frame.
        SDL_RenderFlush(sdl());
        if (way.offscreen) {
            SDL_SetRenderTarget(sdl(), nullptr);
        }
        warmed_.insert(way);
        if (toWarmUp_.empty()) {
            warmUpSheet_.reset();
            warmUpTarget_.reset();
        }
    }

private:
    using Vertices = std::span<const DrawList::Vertex>;

    struct Upload {
        std::weak_ptr<const Texture> source;
        SdlHandle<SDL_Texture> texture;
        std::size_t patches = 0;
        /// The numbers of the patches that no sprite has shown yet.
        std::vector<std::size_t> waiting;
        bool smooth = false;
    };

    void drawBatch(const DrawList::Batch& batch, Vertices vertices, bool offscreen) {
        const SDL_Rect scissor = scissorOf(batch.clip.value_or(Rect{}));
        if (batch.clip && SDL_RectEmpty(&scissor) == SDL_TRUE) {
            return;
        }
        SDL_RenderSetClipRect(sdl(), batch.clip ? &scissor : nullptr);
        SDL_Texture* texture = batch.texture != nullptr ? uploaded(*batch.texture, vertices, batch.smooth) : white();
        SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
        drawn_.insert(wayOf(texture, batch.blend, offscreen));
        drawQuads(texture, vertices);
    }

    /// Draws each four vertices as a quad.
    void drawQuads(SDL_Texture* texture, Vertices vertices) {
        const std::size_t quads = vertices.size() / CORNERS;
        growIndices(quads);
        constexpr int STRIDE = sizeof(DrawList::Vertex);
        const auto sprites = static_cast<int>(quads);
        SDL_RenderGeometryRaw(sdl(), texture, &vertices[0].x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&vertices[0].colour), STRIDE, &vertices[0].u, STRIDE,
                              sprites * CORNERS, indices_.data(), sprites * INDICES_PER_SPRITE, sizeof(int));
    }

    void growIndices(std::size_t sprites) {
        while (indices_.size() < sprites * INDICES_PER_SPRITE) {
            const int first = static_cast<int>(indices_.size()) / INDICES_PER_SPRITE * CORNERS;
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }

    /// Takes out of `waiting` the patches that these sprites show.
    static std::vector<std::size_t> takeShown(std::vector<std::size_t>& waiting, const Texture& source,
                                              Vertices vertices) {
        std::vector<std::size_t> shown;
        for (std::size_t first = 0; first < vertices.size(); first += CORNERS) {
            const Point texel{vertices[first].u * static_cast<double>(source.widthOnGpu()),
                              vertices[first].v * static_cast<double>(source.heightOnGpu())};
            const auto patch = std::ranges::find_if(
                waiting, [&](std::size_t patch) { return source.patches[patch].area.contains(texel); });
            if (patch != waiting.end()) {
                shown.push_back(*patch);
                waiting.erase(patch);
            }
        }
        return shown;
    }

    SDL_Texture* uploaded(const Texture& source, Vertices vertices, bool smooth) {
        Upload& upload = uploads_[&source];
        const bool isNew = !upload.texture || upload.patches != source.patches.size();
        if (isNew) {
            std::vector<std::size_t> all(source.patches.size());
            std::iota(all.begin(), all.end(), 0);
            upload = {source.weak_from_this(), nullptr, source.patches.size(), std::move(all)};
        }
        const std::vector<std::size_t> shown = takeShown(upload.waiting, source, vertices);
        // A page takes about as long to make as its first sheet takes to decode, so the two are done side by side. The
        // others are decoded after it, one at a time, so that no more than one sheet's pixels are in main memory.
        auto first = std::async(isNew && !shown.empty() ? std::launch::async : std::launch::deferred, [&] {
            return shown.empty() ? Bitmap() : premultipliedPixelsOf(source.patches[shown[0]]);
        });
        if (isNew) {
            upload.texture = newTexture(sdl(), SDL_TEXTUREACCESS_STATIC, source.widthOnGpu(), source.heightOnGpu());
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Texture::Patch& patch = source.patches[shown[i]];
            uploadPatch(upload.texture.get(), patch, i == 0 ? first.get() : premultipliedPixelsOf(patch));
        }
        if (upload.smooth != smooth) {
            // The filter changes at once, so what was queued with the old one must be drawn first.
            SDL_RenderFlush(sdl());
            SDL_SetTextureScaleMode(upload.texture.get(), scaleModeOf(smooth));
            upload.smooth = smooth;
        }
        return upload.texture.get();
    }

    /// A sheet that no sprite has shown yet, being decoded on another thread so that its first showing costs nothing.
    struct Ahead {
        std::weak_ptr<const Texture> source;
        std::size_t patch = 0;
        std::size_t patches = 0;
        std::future<Bitmap> pixels;
    };

public:
    /// Uploads the sheet that was decoded ahead, once it is ready, and starts on the next of a page already made.
    void prepareAhead() {
        using namespace std::chrono_literals;
        if (ahead_) {
            if (ahead_->pixels.wait_for(0s) != std::future_status::ready) {
                return;
            }
            uploadAhead(*ahead_);
            ahead_.reset();
        }
        for (auto& [key, upload] : uploads_) {
            const auto source = upload.source.lock();
            if (source && upload.texture && !upload.waiting.empty()) {
                const std::size_t patch = upload.waiting.front();
                ahead_ = Ahead{upload.source, patch, upload.patches,
                               std::async(std::launch::async,
                                          [patch = source->patches[patch]] { return premultipliedPixelsOf(patch); })};
                return;
            }
        }
    }

private:
    void uploadAhead(Ahead& ahead) {
        Bitmap pixels = ahead.pixels.get();
        const auto source = ahead.source.lock();
        const auto found = source ? uploads_.find(source.get()) : uploads_.end();
        // The page may have been made anew, or lost with the device, meanwhile.
        if (found == uploads_.end() || found->second.patches != ahead.patches || !found->second.texture ||
            found->second.source.owner_before(ahead.source) || ahead.source.owner_before(found->second.source)) {
            return;
        }
        std::vector<std::size_t>& waiting = found->second.waiting;
        if (const auto at = std::ranges::find(waiting, ahead.patch); at != waiting.end()) {
            uploadPatch(found->second.texture.get(), source->patches[ahead.patch], pixels);
            waiting.erase(at);
        }
    }

    /// The side of the white texture and of the warm-up's, which like every texture's is not a power of two.
    static constexpr int PLAIN_SIDE = 3;
    /// The side of the warm-up's target, whose size does not matter.
    static constexpr int WARM_UP_SIDE = 4;

    SdlHandle<SDL_Texture> sheetOfSide(int side, Pixel colour) {
        auto sheet = newTexture(sdl(), SDL_TEXTUREACCESS_STATIC, side, side);
        const Bitmap pixels(side, side, colour);
        SDL_UpdateTexture(sheet.get(), nullptr, pixels.data(), side * static_cast<int>(sizeof(Pixel)));
        return sheet;
    }

    /// What plain quads are drawn from when no texture of theirs has a white spot, so that they take the same programs
    /// as textured ones. Their corners all sample its first texel.
    SDL_Texture* white() {
        if (!white_) {
            white_ = sheetOfSide(PLAIN_SIDE, Pixel::opaque(WHITE));
            SDL_SetTextureScaleMode(white_.get(), SDL_ScaleModeNearest);
        }
        return white_.get();
    }

    SdlHandle<SDL_Renderer> sdl_;
    std::map<const Texture*, Upload> uploads_;
    std::set<Way> drawn_;
    std::set<Way> warmed_;
    std::vector<Way> toWarmUp_;
    SdlHandle<SDL_Texture> white_;
    SdlHandle<SDL_Texture> warmUpSheet_;
    SdlHandle<SDL_Texture> warmUpTarget_;
    std::vector<int> indices_;
    std::optional<Ahead> ahead_;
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
    device_->warmUpStep();
    device_->prepareAhead();
}

Bitmap Renderer::capture(const DrawList& list, int width, int height, Pixel background) {
    SDL_Renderer* sdl = device_->sdl();
    const auto target = newTexture(sdl, SDL_TEXTUREACCESS_TARGET, width, height);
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

std::vector<Renderer::Way> Renderer::Way::all() {
    std::vector<Way> ways;
    for (const bool offscreen : {false, true}) {
        for (const bool smooth : {false, true}) {
            for (const Blend blend : {Blend::Normal, Blend::Screen}) {
                ways.push_back({.offscreen = offscreen, .smooth = smooth, .blend = blend});
            }
        }
    }
    return ways;
}

void Renderer::warmUp() {
    device_->warmUp();
}

bool Renderer::warmingUp() const {
    return device_->warmingUp();
}

std::vector<Renderer::Way> Renderer::waysDrawn() const {
    return {device_->drawn().begin(), device_->drawn().end()};
}

std::vector<Renderer::Way> Renderer::waysWarmedUp() const {
    return {device_->warmed().begin(), device_->warmed().end()};
}

} // namespace nl
