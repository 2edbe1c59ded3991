#include "tools/bench/bare/BareWindow.h"

#include "platform/runtime/Sdl.h"

#include <numeric>
#include <vector>

namespace nl {
namespace {

constexpr int TILE_TEXELS = 16;
constexpr int TILE_PIXELS = 64;
constexpr int SHEET_TILES = 16;
constexpr int SHEET_TEXELS = SHEET_TILES * TILE_TEXELS;

SdlHandle<SDL_Texture> makeSheet(SDL_Renderer* renderer) {
    constexpr Uint32 OPAQUE_BLACK = 0xFF000000;
    std::vector<Uint32> texels(std::size_t{SHEET_TEXELS} * SHEET_TEXELS);
    std::iota(texels.begin(), texels.end(), OPAQUE_BLACK);
    auto sheet = sdlChecked(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SHEET_TEXELS, SHEET_TEXELS));
    SDL_UpdateTexture(sheet.get(), nullptr, texels.data(), SHEET_TEXELS * sizeof(Uint32));
    SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    return sheet;
}

} // namespace

struct BareWindow::Native {
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlHandle<SDL_Window> window = sdlChecked(SDL_CreateWindow("Bare", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL));
    SdlHandle<SDL_Renderer> renderer = sdlChecked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    SdlHandle<SDL_Texture> sheet;
};

BareWindow::BareWindow() : native_(std::make_unique<Native>()) {}

BareWindow::~BareWindow() = default;

void BareWindow::showBlank() {
    SDL_RenderClear(native_->renderer.get());
    SDL_RenderPresent(native_->renderer.get());
    finishDrawing();
}

void BareWindow::showTiles() {
    SDL_Renderer* renderer = native_->renderer.get();
    if (!native_->sheet) {
        native_->sheet = makeSheet(renderer);
    }
    SDL_RenderClear(renderer);
    for (int row = 0; row * TILE_PIXELS < HEIGHT; ++row) {
        for (int column = 0; column * TILE_PIXELS < WIDTH; ++column) {
            const SDL_Rect source{column % SHEET_TILES * TILE_TEXELS, row % SHEET_TILES * TILE_TEXELS, TILE_TEXELS,
                                  TILE_TEXELS};
            const SDL_Rect place{column * TILE_PIXELS, row * TILE_PIXELS, TILE_PIXELS, TILE_PIXELS};
            SDL_RenderCopy(renderer, native_->sheet.get(), &source, &place);
        }
    }
    SDL_RenderPresent(renderer);
    finishDrawing();
}

void BareWindow::finishDrawing() {
    static const auto FINISH = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    FINISH();
}

} // namespace nl
