/*
 * Draws one combatant's status from a shared Stats object that the rest of the battle changes. A
 * redraw() throws away and rebuilds the children, which is what a new name, rune set, lighting or
 * exhaustion count needs. An update() merely carries the present mood, willpower or rapport into
 * the heart, bar, number and emote that exist already, and the HUD calls it each frame.
 */
#include "code/battle/BattleBox.h"

#include "code/battle/Portrait.h"
#include "code/battle/PotencyEmote.h"
#include "code/data/Arena.h"
#include "code/data/GlyphColours.h"
#include "code/data/Skill.h"
#include "code/gui/widgets/Bar.h"
#include "code/gui/widgets/EmotionHeart.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Colour.h"

namespace nl {
namespace {

constexpr Rgb EXHAUSTION_COLOUR = 0x883333;
constexpr double NUMBER_SHADE = 0.7;
constexpr double NUMBER_RIGHT = 94;

} // namespace

BattleBox::BattleBox(StatsPtr combatant, double atX, double atY) : Container(atX, atY), stats_(std::move(combatant)) {
    const bool isMember = Arena::isP(*stats_);
    const Rgb colour = isMember ? Bar::TYPE_WILLPOWER : Bar::TYPE_MIASMA;
    bar_ = std::make_shared<Bar>(37, 18, 56, stats_->hp, stats_->maxhp,
                                 isMember ? Bar::Kind::Willpower : Bar::Kind::Rapport);
    number_ = std::make_shared<Label>("", 69, 25, 29, Colour::alter(colour, NUMBER_SHADE));
    redraw();
}

Rect BattleBox::area() const {
    const Point corner = toScreen({});
    return {corner.x, corner.y, WIDTH, HEIGHT};
}

void BattleBox::redraw(bool lit) {
    const Rgb ink = lit ? MenuPalette::SEL_TEXT : MenuPalette::TEXT1;
    removeChildren();
    add(Assets::guimg(lit ? "battleBoxLit" : "battleBox", -1, -1));
    add(makePortrait(*stats_, {2, 11}, {2, 21}));
    add(bar_);
    drawExcitement();
    make<Label>(Type::markedGlyph(stats_->sentiment) + stats_->name(), 22, 3, 79,
                Label::Colours{ink, GlyphColours::of(stats_->sentiment)});
    make<Label>(Type::runesFromArray2(stats_->runes), 38, 25, 50, ink);
    add(number_);
    // The number is born as an empty label, so this call gives it its first text and position.
    update();
}

void BattleBox::drawExcitement() {
    // The old heart has already left the box with the other children. Null makes update() pass
    // over it while a count is shown.
    heart_.reset();
    if (stats_->kocount != 0) {
        make<Label>(std::to_string(stats_->kocount), 26, 21, 10, EXHAUSTION_COLOUR);
    } else {
        heart_ = make<EmotionHeart>(22, 19, stats_->emotion, static_cast<int>(stats_->lifeType), moodAura());
    }
}

std::optional<Rgb> BattleBox::moodAura() const {
    // The first status effect alone decides the aura, however many there are.
    return stats_->stfx.empty() ? std::nullopt : std::optional(Type::SENTIMENT_AURA_COLOURS[stats_->stfx.front()]);
}

void BattleBox::update() {
    if (heart_) {
        heart_->mood = moodAura();
        heart_->update(stats_->emotion);
    }
    bar_->update(stats_->hp, stats_->maxhp);
    // Read from the bar rather than from stats_, so that number and bar agree at each moment. The
    // label is touched only when the text differs.
    if (const std::string shown = std::to_string(bar_->current); shown != number_->text()) {
        number_->change(shown);
        // Keeps the number right-aligned: a text 20 wide is put at 94 - 20 = 74.
        number_->x = NUMBER_RIGHT - number_->textWidth;
    }
    if (emote_) {
        emote_->update();
    }
}

void BattleBox::showEmote(const Skill& skill, Stats& user, Container& layer) {
    // The first emote stays, with the first skill's level, until removeEmote() is called.
    if (emote_) {
        return;
    }
    // Reckoned without a reaction and for a single target; doSkill() passes the real values of
    // both.
    const Effect preview = skill.execute(user, *stats_, false, 1, true);
    // A summon that needs its reaction misses in the preview: like a skill without potency, it shows level 0.
    const bool moves = !preview.missed() && (preview.revive || (preview.doesDamage && stats_->alive()));
    emote_ = layer.make<PotencyEmote>(moves ? preview.damage : 0, toScreen({}), Arena::isP(*stats_));
}

void BattleBox::removeEmote() {
    if (emote_) {
        // The emote is a child of the layer given to showEmote(), not of this box, so
        // removeChildren() does not reach it.
        emote_->removeFromParent();
        emote_.reset();
    }
}

} // namespace nl
