/*
 * Fetches pictures from the atlas named by `GUI_ATLAS` through the director's asset manager, and
 * wraps one in a shared `Image` whose smoothing, blending and opacity are set before it is handed
 * out.
 */
#include "code/utils/Assets.h"

#include "code/gui/widgets/Director.h"
#include "platform/assets/AssetManager.h"

namespace nl {

Picture Assets::guiPicture(std::string_view name) {
    return Director::assets->picture(GUI_ATLAS, name);
}

std::shared_ptr<Image> Assets::guimg(std::string_view name, double x, double y, bool smoothing, Rgb tint, bool screen,
                                     double opacity) {
    auto image = std::make_shared<Image>(guiPicture(name), x, y, tint);
    image->smooth = smoothing;
    image->blend = screen ? Blend::Screen : Blend::Normal;
    image->setAlpha(opacity);
    return image;
}

} // namespace nl
