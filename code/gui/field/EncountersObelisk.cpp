/*
 * Rebuilds the meter's pictures from a level and a drain state that are static, so that instances
 * share them. fill() raises the level by one and, at the top, starts the drain; update() does
 * nothing until a drain is set, then lowers the level and redraws. When the level has run out, the
 * field is told through resetBlobCounter().
 */
#include "code/gui/field/EncountersObelisk.h"

#include "code/field/Field.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/gui/widgets/Glow.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "platform/display/Image.h"

namespace nl {
namespace {

constexpr double FULL = Field::BLOB_COUNTER_MAX;
constexpr double BAR_WIDTH = 8;
constexpr double BAR_HEIGHT = 48;
constexpr double FRAMES_TO_DRAIN_ONE = 50;
constexpr Rgb FULL_FLASH = 0xC39DFF;
constexpr double GLOW_OPACITY = 0.5;
constexpr double GLOW_PULSE = 0.5;

/// What is left when hundreds of small steps should have come to exactly nothing.
constexpr double ROUNDING = 1e-9;

} // namespace

EncountersObelisk::EncountersObelisk(Field& field, double atX, double atY) : Container(atX, atY), field_(field) {
    redraw();
}

void EncountersObelisk::redraw() {
    removeChildren();
    const bool lit = draining == Drain::AfterFilling;
    add(Assets::guimg("obeliskEmpty"));
    // Whole pixels, cut from the foot of the picture: at half level the clip begins at y 24 and is
    // 24 high.
    const double filled = std::floor(BAR_HEIGHT * fullness / FULL);
    add(Assets::guimg(lit ? "obeliskFull" : "obeliskFilling"))->clipRect =
        Rect{0, BAR_HEIGHT - filled, BAR_WIDTH, filled};
    if (lit) {
        add(Assets::guimg("obeliskGlow"))->setAlpha(Glow::glow(GLOW_OPACITY, GLOW_PULSE));
    }
}

void EncountersObelisk::fill() {
    fullness = std::min(FULL, fullness + 1);
    if (fullness == FULL) {
        ColouredFlash::start(field_, FULL_FLASH);
        Audio::sfx("spell_ecstasy");
        draining = Drain::AfterFilling;
        field_.fadeBlobs();
    }
    redraw();
}

void EncountersObelisk::update() {
    if (draining == Drain::None) {
        return;
    }
    if (!field_.conv) {
        // The state's number is the speed: AfterFilling (1) takes 0.02 an update, so one unit
        // lasts 50 updates; AfterBattle (2) takes 0.04, so one unit lasts 25.
        fullness -= static_cast<int>(draining) / FRAMES_TO_DRAIN_ONE;
        if (fullness <= ROUNDING) {
            field_.resetBlobCounter();
        }
    }
    redraw();
}

} // namespace nl
