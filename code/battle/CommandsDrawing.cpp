/*
 * Throws away the wheel's children and tap regions and builds them anew from the selected button,
 * the mode and the target offer. `redraw` runs the pass: the buttons first, then the caption of
 * the selected one, then either the marks on its targets or the details below the wheel. Pictures
 * and regions are made together, so a change of state needs another `redraw` to show and to be
 * tapped. Children are placed in the wheel's own space but regions on the screen, hence the
 * wheel's `x` and `y` in the sums.
 */
#include "code/battle/Battle.h"
#include "code/battle/BattleHud.h"
#include "code/battle/Commands.h"
#include "code/battle/Tag.h"
#include "code/data/GlyphColours.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/gui/widgets/Bar.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr int PITCH = 36;
constexpr double ICON_INSET = 9;
constexpr double DIMMED = 0.2;
constexpr double CAPTION_TOP = -76;
constexpr double CAPTION_HEIGHT = 17;
constexpr double DETAILS_TOP = 56;
constexpr double ALL_WIDTH = 70;
constexpr double ALL_HEIGHT = 34;
constexpr Point ALL_FOES_CORNER{3, 43};
constexpr Rgb NOTHING_COLOUR = 0x898887;

} // namespace

void Commands::redraw(bool remakeComs) {
    if (remakeComs) {
        makeButtons();
    }
    // The three are emptied together: a region left behind would go on answering for a button that
    // is no longer drawn.
    removeChildren();
    tapmap_.clear();
    allButtons_.clear();
    for (const Button& button : coms_) {
        drawButton(button);
    }
    if (const Button* button = selected()) {
        drawCaption(*button);
        if (canTarget_) {
            drawTargets();
        } else {
            drawDetails(*button);
        }
    } else if (potionsMode_) {
        make<Tag>("Potions", CAPTION_HEIGHT, MenuPalette::BOX_BORDER_SOFT, WHITE)->y = CAPTION_TOP;
    }
}

void Commands::drawButton(const Button& button) {
    // The side columns sit half a row higher, which makes the grid a hexagon.
    const int left = button.column * PITCH - PITCH / 2;
    // With a pitch of 36, column 0 and row 0 give the corner (-18, -18), a cell centred on the
    // wheel's origin; column 1 and row 0 give (18, -36).
    const int top = button.row * PITCH - (button.column == 0 ? PITCH / 2 : PITCH);
    const bool isSelected = button.name == selname_;

    const auto face = make<Container>(left, top);
    face->add(Assets::guimg(isSelected ? "comLit" : "com"));
    if (const auto icon = iconFor(button)) {
        face->add(icon)->moveTo(ICON_INSET, ICON_INSET);
    }
    // Dimming changes the look alone: the region is registered at any alpha. It is 32 wide on a
    // pitch of 36, which leaves a gap of 4 between neighbours.
    face->setAlpha(canTarget_ && !isSelected ? DIMMED : 1);
    tapmap_.addRegion(button.name, x + left + 1, y + top + 1, COMMAND_SIZE, COMMAND_SIZE);
}

// Null leaves the button's face bare. The switch has no `default`, so a compiler that checks
// switches can point out a new `Action` that has no icon here.
std::shared_ptr<Node> Commands::iconFor(const Button& button) const {
    switch (button.action) {
    case Action::Summon:
    case Action::Memento: return Item::icon(member_->equip[button.place]);
    case Action::Bottle: return Potion::icon(bottleOn(button), 0, 0);
    case Action::Potions: return Assets::guimg("icon_potions");
    case Action::Wait: return Assets::guimg("icon_wait");
    case Action::Menu: return Assets::guimg("smenu_Menu");
    case Action::Back: return Assets::guimg("backSmall");
    }
    return nullptr;
}

void Commands::drawCaption(const Button& button) {
    const auto caption = [this](std::string_view text, Rgb colour = MenuPalette::BOX_BORDER_SOFT,
                                Sentiment sentiment = Sentiment::NONE) {
        make<Tag>(text, CAPTION_HEIGHT, colour, GlyphColours::of(sentiment))->y = CAPTION_TOP;
    };
    switch (button.action) {
    case Action::Summon:
        if (const Item* totem = itemOn(button)) {
            caption(Item::displayName(member_->equip[button.place]), Bar::TYPE_MIASMA, totem->sentiment);
        } else {
            caption("No Totem!", NOTHING_COLOUR);
        }
        break;
    case Action::Memento:
        // A memento button without a skill gets no caption at all, unlike an empty totem slot or
        // bottle, which say so.
        if (const std::optional<Skill> spell = skillOn(button)) {
            caption(spell->fullname(), Bar::TYPE_WILLPOWER, spell->sentiment);
        }
        break;
    case Action::Bottle:
        if (bottleOn(button).empty()) {
            caption("Empty!", NOTHING_COLOUR);
        } else {
            caption("Potion");
        }
        break;
    case Action::Potions: caption("Potions"); break;
    case Action::Wait: caption("Wait"); break;
    case Action::Menu: caption("Menu"); break;
    case Action::Back: caption("Back"); break;
    }
}

void Commands::drawDetails(const Button& button) {
    if (button.action == Action::Bottle && !bottleOn(button).empty()) {
        drawFlavours(bottleOn(button));
    } else if (button.action == Action::Summon && itemOn(button)) {
        drawAbilities(*itemOn(button));
    } else if (button.action == Action::Memento && itemOn(button)) {
        // `skillOn` returns a copy, which lives just until `drawDescription` returns, so nothing
        // there may keep a reference to it.
        drawDescription(*skillOn(button));
    }
}

// Needs `canTarget_` to be set, which `redraw` checks before the call.
void Commands::drawTargets() {
    for (const auto& box : battle_.gui().boxes()) {
        if (canTarget_->reaches(box->stats())) {
            box->showEmote(canTarget_->skill, *member_, battle_.emoteLayer());
        }
    }
    if (canTarget_->wholeParty) {
        // Mirrors the foes' button: 73 - 70 leaves 3 to its right and 77 - 34 leaves 43 below, as
        // {3, 43} does from the top left.
        drawAllButton(ALL_PARTY, {std::floor(Screen::W) - 73, std::floor(Screen::H) - 77});
    }
    if (canTarget_->allFoes) {
        drawAllButton(ALL_FOES, ALL_FOES_CORNER);
    }
}

void Commands::drawAllButton(std::string_view regionName, Point corner) {
    // `corner` is on the screen, so the child must take off the wheel's position: with the wheel
    // at x = 100, a corner at 3 becomes -97. The region takes the corner as it is.
    allButtons_.push_back(add(Assets::guimg("all", corner.x - x, corner.y - y)));
    tapmap_.addRegion(regionName, corner.x, corner.y, ALL_WIDTH, ALL_HEIGHT);
}

void Commands::drawFlavours(const std::string& potion) {
    constexpr double WIDTH = 324;
    constexpr double MEASURE = 80;
    constexpr double GAP = 2;
    constexpr double INSET = 3;
    make<RoundedBox>(-WIDTH / 2, DETAILS_TOP, WIDTH, 24, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER);
    double left = -WIDTH / 2 + INSET;
    // Four measures fill the bar. Runs of 3 and 1 give a box from -159 to 79 and one from 81 to
    // 159, which is 3 short of the border at 162.
    for (const auto [flavour, count] : Potion::runs(potion)) {
        add(Potion::flavourBox(flavour, left, DETAILS_TOP + INSET, count * MEASURE - GAP, MenuPalette::BOX_LIGHTER,
                               MenuPalette::TEXT1));
        left += count * MEASURE;
    }
}

void Commands::drawAbilities(const Item& totem) {
    // Static, so that the lambda can use it without a capture even where `make` binds a reference
    // to it.
    static constexpr double WIDTH = 120;
    const auto draw = [this](double left, const std::string& text, Rgb glyphColour) {
        make<RoundedBox>(left, DETAILS_TOP, WIDTH, 19, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER);
        make<Label>(text, left + 6, DETAILS_TOP + 6, WIDTH, Label::Colours{MenuPalette::TEXT1, glyphColour});
    };
    // The list must not be empty, and a single skill would fill both boxes.
    const std::vector<const Skill*> pair = totem.skillsIn(Slot::MIND);
    draw(-WIDTH - 1, "{ê}" + pair.front()->name, GlyphColours::PASSIVE);
    draw(1, "{ë}" + pair.back()->name, GlyphColours::REACTION);
}

void Commands::drawDescription(const Skill& skill) {
    constexpr double WIDTH = 360;
    constexpr double TOP = 58;
    constexpr double PADDING = 3;
    constexpr double BAND_OPACITY = 0.7;
    const auto text = std::make_shared<Label>(skill.desc, -WIDTH / 2, TOP, WIDTH, MenuPalette::TEXT1,
                                              Label::FONT_STANDARD, 2, Label::ALIGN_CENTRE);
    // The text is made before the band, whose height depends on it, but added after, so that it is
    // drawn on top. Starting at `-x` makes the band span the whole screen wherever the wheel
    // stands.
    make<Quad>(-x, TOP - PADDING, Screen::W, text->textHeight + 2 * PADDING, MenuPalette::BOX_BASE, BAND_OPACITY);
    add(text);
}

} // namespace nl
