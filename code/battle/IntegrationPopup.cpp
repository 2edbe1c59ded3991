/*
 * Moves a bar towards its goal frame by frame and, if that fills it, replaces it with the boon's
 * name and runs the callback. `SkillPopup::update` is held back while the bar's own `update`
 * returns true, and takes over afterwards.
 */
#include "code/battle/IntegrationPopup.h"

#include "code/data/Bestiary.h"
#include "code/data/GlyphColours.h"
#include "code/data/Item.h"
#include "code/gui/widgets/Bar.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Audio.h"

namespace nl {
namespace {

constexpr int WIDTH = 80;
constexpr int BAR_WIDTH = 56;

} // namespace

// The goal is clamped to what the bar can show, so a gain beyond the maximum stops at full and a
// loss stops at 0.
IntegrationPopup::IntegrationPopup(const Gain& gain, Point centre, std::function<void()> onBoon)
    : SkillPopup(centre), totem_(gain.totem),
      goal_(std::clamp(gain.before + gain.gained, 0, Bestiary::MAX_INTEGRATION)), onBoon_(std::move(onBoon)) {
    const Rgb trough = MenuPalette::BOX_DARK_BORDER;
    const auto box = make<Container>(-WIDTH / 2, -HEIGHT / 2);
    box->make<RoundedBox>(0, 0, WIDTH, HEIGHT, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER);
    box->make<Label>("î", 6, 5, WIDTH, GlyphColours::INTEGRATION);
    box->make<RoundedBox>(17, 5, BAR_WIDTH + 2, 8, trough, trough, 0);
    bar_ = box->make<Bar>(18, 6, BAR_WIDTH, gain.before, Bestiary::MAX_INTEGRATION, Bar::Kind::Integration);
    setAlpha(1);
    keepOnScreen();
}

void IntegrationPopup::update() {
    if (bar_ && bar_->update(goal_, Bestiary::MAX_INTEGRATION)) {
        return;
    }
    if (bar_ && bar_->full) {
        nameBoon();
    }
    SkillPopup::update();
}

// Letting go of the bar makes later updates skip both tests, so the sound and `onBoon_` come once.
void IntegrationPopup::nameBoon() {
    bar_.reset();
    showText("î" + Item::boon(totem_)->name, Bar::TYPE_INTEGRATION, GlyphColours::INTEGRATION);
    Audio::sfx("gem");
    onBoon_();
}

} // namespace nl
