/*
 * Shows a Tag that fades in, waits and fades out over the battle. The static makers differ in
 * words, colours and, for message(), how long it stays. Each places the popup first and then calls
 * showText(), which fills it and pushes it back on screen. From there update() drives everything
 * through fading_ and life_, until the popup marks itself for discarding.
 */
#include "code/battle/SkillPopup.h"

#include "code/battle/Tag.h"
#include "code/data/GlyphColours.h"
#include "code/data/Item.h"
#include "code/gui/widgets/Bar.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

constexpr int MESSAGE_LIFE = 200;
constexpr double SCREEN_MARGIN = 10;

Rgb colourOf(const Skill& skill) {
    switch (skill.type) {
    case Skill::PHYSICAL: return Bar::TYPE_MIASMA;
    case Skill::MAGICAL: return Bar::TYPE_WILLPOWER;
    default: return MenuPalette::BOX_BORDER_SOFT;
    }
}

} // namespace

std::shared_ptr<SkillPopup> SkillPopup::skillName(const Skill& skill, Point at) {
    auto popup = std::make_shared<SkillPopup>(at);
    popup->showText(skill.fullname(), colourOf(skill), GlyphColours::of(skill.sentiment));
    return popup;
}

std::shared_ptr<SkillPopup> SkillPopup::reaction(const Skill& skill, Point at) {
    auto popup = std::make_shared<SkillPopup>(at);
    popup->showText("{ë}" + skill.fullname(), colourOf(skill), GlyphColours::REACTION);
    return popup;
}

// An id that Item::find does not know still gets a popup, in the highlight of Sentiment::NONE.
std::shared_ptr<SkillPopup> SkillPopup::tamed(std::string_view totemId, Point at) {
    const Item* totem = Item::find(totemId);
    auto popup = std::make_shared<SkillPopup>(at);
    popup->showText("Tamed a " + Item::displayName(totemId) + "!", Bar::TYPE_MIASMA,
                    GlyphColours::of(totem ? totem->sentiment : Sentiment::NONE));
    return popup;
}

std::shared_ptr<SkillPopup> SkillPopup::message(std::string_view text, Point at) {
    auto popup = std::make_shared<SkillPopup>(at);
    popup->showText(text, MenuPalette::BOX_BORDER_SOFT, MenuPalette::TEXT1);
    popup->life_ = MESSAGE_LIFE;
    return popup;
}

SkillPopup::SkillPopup(Point centre) {
    moveTo(std::floor(centre.x), std::floor(centre.y));
    setAlpha(0);
}

// Replaces whatever was shown. The tag hangs from the middle of its top edge, so raising it by
// half its height, 9 of 18, centres it on the popup's position.
void SkillPopup::showText(std::string_view text, Rgb colour, Rgb highlight) {
    removeChildren();
    make<Tag>(text, HEIGHT, colour, highlight)->y = -std::trunc(HEIGHT / 2.0);
    keepOnScreen();
}

// Shifts the popup from where it stands, so it must be in place and filled beforehand. A left edge
// at 4 moves it 6 to the right. Text too wide for both margins is aligned by the left one if it
// crosses that.
void SkillPopup::keepOnScreen() {
    const Rect covered = bounds();
    const double rightmost = std::floor(Screen::W) - SCREEN_MARGIN;
    if (covered.x < SCREEN_MARGIN) {
        x += SCREEN_MARGIN - covered.x;
    } else if (covered.right() > rightmost) {
        x -= covered.right() - rightmost;
    }
}

void SkillPopup::update() {
    // life_ runs down only while fading_ is 0, so the time spent fading in does not shorten the
    // stay.
    if (fading_ != 0) {
        fading_ = Misc::fadeTrans(*this, fading_, [this] { discard = true; });
    } else if (--life_ == 0) {
        fading_ = -1;
    }
}

} // namespace nl
