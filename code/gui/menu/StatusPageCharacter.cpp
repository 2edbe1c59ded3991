/*
 * Draws the character view of the one member in portrayed_: header, figures, nature box,
 * equipment, the help text for the highlight and the thought. It needs view() to have run, since
 * it reads portrayed_.front() and choice_ unchecked. What must not start over, the totem's figure
 * and the member's pose, is changed only when a redraw finds a different species or mood.
 */
#include "code/battle/Model.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/gui/menu/NatureBox.h"
#include "code/gui/menu/SkillRole.h"
#include "code/gui/menu/StatusPage.h"
#include "code/gui/menu/ThoughtBubble.h"
#include "code/gui/widgets/EmotionHeart.h"
#include "code/utils/Screen.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr double HEADER_TOP = 5 - MenuPage::TOP;
constexpr double SENTIMENT_FROM_RIGHT = 160;
constexpr double RACE_FROM_RIGHT = 80;

constexpr double NATURE_BOX_RISE = 152;
// From the left end of the nature box's top edge.
constexpr Point FEET_ALONE{48, -5};
constexpr Point FEET_BEHIND_TOTEM{38, -10};
constexpr Point TOTEM_FEET{70, -5};

constexpr std::array<std::string_view, Slot::MEMENTO + 1> SLOT_HELP{
    "{Mind} miasmon can be {summoned} as an action to build rapport. While summoning, tap as the ë appears to trigger "
    "the reaction ability!",
    "{Heart} miasmon can be used to react to sentimancy; simply tap as the ë appears when an opponent targets you!",
    "You shouldn't ever see this message!",
    "Each character can equip up to three {mementos}: objects that have sentimental value to them, which can be used "
    "to cast sentimancy.",
};

} // namespace

void StatusPage::drawCharacter() {
    const Portrayal& member = portrayed_.front();
    const double boxTop = Screen::H - NATURE_BOX_RISE;
    startPage(member.stats->name());
    drawHeader(*member.stats);
    drawFigures({0, boxTop});
    natureBox_ = make<NatureBox>(*member.stats, member.heart, boxTop);
    drawEquipment();
    explainHighlight();
    drawThought(); // Last, because the thought may be about the highlight.
}

void StatusPage::drawHeader(const Stats& member) {
    addText(*this, Type::glyphAndName(member.sentiment), {Screen::W - SENTIMENT_FROM_RIGHT, HEADER_TOP},
            MenuPalette::BOX_DARK_BORDER);
    addText(*this, Character::find(member.characterID())->race, {Screen::W - RACE_FROM_RIGHT, HEADER_TOP},
            MenuPalette::BOX_DARK_BORDER);
}

void StatusPage::drawFigures(Point ground) {
    // A redraw with the same species in view keeps the figure it has; only a change of species
    // makes a new one.
    if (const std::string species = choice_->totemInView(); species != monId_) {
        monId_ = species;
        mon_ = speciesFigure(species, ground + TOTEM_FEET);
    }
    standOnLedge(*this, portrayed_.front().model, stature_, ground, mon_ ? FEET_BEHIND_TOTEM : FEET_ALONE);
    if (mon_) {
        // Low in the stack, right after the first child, so that the header and whatever else the
        // page holds by now stay on top of the totem.
        insert(mon_, 1);
    }
}

void StatusPage::explainHighlight() {
    if (!choice_->slot()) {
        return;
    }
    const std::size_t slot = *choice_->slot();
    const std::string id = choice_->itemInView();
    if (const auto box = choice_->skillBox()) {
        // Needs an item in view, as find() is not checked here; the taps that select a skill box
        // exist only beside an item. itemOver stays null in this branch, so a thought sees either
        // a skill or an item highlighted, not both.
        skillOver = Item::find(id)->skillsIn(slot).at(*box);
        Menu::msg(fmt::format("{{{}}}: {}", SkillRole::of(*skillOver, slot, *box).prefix, skillOver->desc));
    } else if (itemOver = Item::find(id); itemOver) {
        Menu::msg(itemOver->desc, Item::icon(id));
    } else {
        // The memento slots share the last text: slots 3, 4 and 5 all read entry 3.
        Menu::msg(SLOT_HELP[std::min(slot, Slot::MEMENTO)]);
    }
}

void StatusPage::drawThought() {
    const Portrayal& member = portrayed_.front();
    const std::optional<Thought> thought = Thought::of(member.stats->characterID());
    bubble_ = thought ? make<ThoughtBubble>(*thought) : nullptr;

    const auto mood = thought ? thought->mood : std::nullopt;
    // Animating again on each redraw would restart the pose. On the first draw a thought without a
    // mood also ends here, which leaves the member in the resting pose that portray() chose;
    // defaultAnimation() is reached only after an earlier thought had set a mood.
    if (mood == modelMood_) {
        return;
    }
    modelMood_ = mood;
    if (mood) {
        member.model->animate(mood->first, mood->second);
    } else {
        member.model->defaultAnimation();
    }
}

} // namespace nl
