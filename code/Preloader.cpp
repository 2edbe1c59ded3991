/*
 * Queues the data folders, then loads them in short slices and redraws the progress after each.
 * The caller repeats `loadMore()` until it returns true.
 */
#include "code/Preloader.h"

#include "code/BuiltInFiles.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr int PROGRESS_PICTURES = 7;
constexpr int MILLISECONDS_A_STEP = 16;

} // namespace

Preloader::Preloader(AssetManager& assets) : assets_(assets) {
    // This atlas is built into the program, so `redraw()` has its pictures before any folder is
    // read.
    assets_.addAtlas(std::string(Director::PRELOADER_ATLAS), BuiltInFiles::PRELOADER_XML, BuiltInFiles::PRELOADER_PNG);
    assets_.shareFontPages({std::string(Assets::GUI_ATLAS)});
    for (const char* folder : {"media/sound/music", "media/sound/sfx", "media/include", "episodes/xml"}) {
        assets_.enqueue(folder);
    }
}

bool Preloader::loadMore() {
    loaded_ = assets_.loadFor(MILLISECONDS_A_STEP);
    redraw();
    return !assets_.loading();
}

void Preloader::redraw() {
    // Without this, each step would stack another gradient and aster on the last.
    removeChildren();
    const auto gradient = make<Image>(assets_.picture(Director::PRELOADER_ATLAS, "titleScreenGradient"));
    gradient->setSize(Screen::W + 2, Screen::H);
    gradient->setAlpha(loaded_);

    // At a `loaded_` of 1 the product is 7, but the pictures run from 0 to 6, so the last one
    // stays.
    const int step = std::min(toInt(loaded_ * PROGRESS_PICTURES), PROGRESS_PICTURES - 1);
    const Picture aster = assets_.picture(Director::PRELOADER_ATLAS, "_aster" + std::to_string(step));
    make<Image>(aster, Screen::W / 2, Screen::H / 2)->centrePivot();
}

} // namespace nl
