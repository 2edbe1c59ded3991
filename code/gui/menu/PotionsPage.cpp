/*
 * Lets the player pick a bottle, then two species, and brews a potion from them into that bottle.
 * The chosen bottle, the species on offer and the first species picked make up the state, and each
 * step changes them and redraws. While the brewing animation exists it takes over the page, and
 * `update` ends it. After a brew in battle the next tap leaves the menu.
 */
#include "code/gui/menu/PotionsPage.h"

#include "code/battle/Model.h"
#include "code/data/Arena.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/gui/menu/Brewing.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr double BOTTLES_TOP = 14;
constexpr double BOTTLE_BOX = 32;
constexpr double BOTTLE_GAP = 4;
constexpr double BOTTLE_INSET = 8;

constexpr double STRIP_TOP = 56;
constexpr double STRIP_WIDTH = 334;
constexpr double STRIP_HEIGHT = 24;
constexpr double STRIP_INSET = 3;
constexpr double STRIP_TEXT_TOP = 8;
// Four measures fill the strip between its insets: 4 * 82 = 334 - 2 * 3 = 328.
constexpr double MEASURE_STEP = 82;
constexpr double GAP = 2;

constexpr Point LIST_AT{116, 80};
constexpr double FIRST_ROW_TOP = 6;
constexpr double ROW_HEIGHT = 26;
constexpr double RIGHT_MARGIN = 10;
// Within a row.
constexpr Point NAME_AT{6, 9};
constexpr double NAME_REGION_WIDTH = 96;
constexpr Point RECIPE_AT{100, 4};
constexpr double RECIPE_MARGIN = 6;

constexpr double FIGURE_X = 56;
// In page coordinates, which puts the feet 15 above the message bar.
constexpr double FIGURE_RISE = 65;

double centredLeft(double width) {
    return std::floor((Screen::W - width) / 2);
}

// A reference into the inventory, so assigning to an element changes what the party owns.
std::vector<std::string>& bottles() {
    return GameData::inventory->potions;
}

std::vector<std::string> speciesHeld() {
    std::vector<std::string> ids;
    for (const Inventory::Stack& stack : GameData::inventory->items) {
        if (Item::findTotem(stack.id)) {
            ids.push_back(stack.id);
        }
    }
    return ids;
}

// Only replaces the message. The page is not redrawn and the choices made so far stand.
void explain(PotionFlavour flavour) {
    Audio::sfx("tap");
    Menu::msg(fmt::format("{{{}}}: {}", Potion::FLAVOURS[flavour].name, Potion::FLAVOURS[flavour].desc));
}

} // namespace

void PotionsPage::redraw() {
    startPage("Potions");
    if (brewing_) {
        // The same animation is put back after each redraw, so it carries on where it was. The
        // page gets no back button meanwhile.
        add(brewing_);
        return;
    }
    drawBottles();
    drawFlavourStrip();
    if (isChoosing()) {
        drawSpeciesList();
    }
    finishPage([this] { cancel(); });
}

void PotionsPage::update() {
    if (!brewing_) {
        return;
    }
    brewing_->update();
    if (brewing_->discard) {
        doneBrewing();
    }
}

void PotionsPage::tap(const Touch& touch) {
    // Taps are swallowed until the animation is over.
    if (brewing_) {
        return;
    }
    if (endTurn_) {
        Menu::SELF->exit();
    } else {
        MenuPage::tap(touch);
    }
}

void PotionsPage::drawBottles() {
    const double step = BOTTLE_BOX + BOTTLE_GAP;
    // The gap after the last bottle does not count: three bottles take 3 * 36 - 4 = 104 and start
    // at 188 on a screen 480 wide.
    const double left = centredLeft(step * bottles().size() - BOTTLE_GAP);
    for (std::size_t i = 0; i < bottles().size(); ++i) {
        const Rect box{left + step * i, BOTTLES_TOP, BOTTLE_BOX, BOTTLE_BOX};
        addBox(*this, box, BoxStyle::plain(sel_ == i));
        add(Potion::icon(bottles()[i], box.x + BOTTLE_INSET, box.y + BOTTLE_INSET));
        onTap(fmt::format("potion_{}", i), box, [this, i] { selectPotion(i); });
    }
}

void PotionsPage::drawFlavourStrip() {
    const Rect strip{centredLeft(STRIP_WIDTH), STRIP_TOP, STRIP_WIDTH, STRIP_HEIGHT};
    addBox(*this, strip, BoxStyle::plain());
    if (!sel_ || bottles()[*sel_].empty()) {
        addCentred("Select an empty bottle! Do it! Go on!", strip.y + STRIP_TEXT_TOP, MenuPalette::TEXT1);
        return;
    }
    double left = strip.x + STRIP_INSET;
    for (const Potion::Run& run : Potion::runs(bottles()[*sel_])) {
        // A run of two measures is 2 * 82 - 2 = 162 wide, and the next one starts 164 further on.
        const double width = MEASURE_STEP * run.count - GAP;
        add(Potion::flavourBox(run.flavour, left, strip.y + STRIP_INSET, width, MenuPalette::BOX_LIGHTER,
                               MenuPalette::TEXT1));
        onTap(fmt::format("flavour_{}", static_cast<int>(run.flavour)), {left, strip.y, width, strip.height},
              [flavour = run.flavour] { explain(flavour); });
        left += width + GAP;
    }
}

void PotionsPage::drawSpeciesList() {
    SwipeArea& list = addList(Rect::between(LIST_AT.x, LIST_AT.y, Screen::W, pageHeight()));
    for (std::size_t row = 0; row < species_.size(); ++row) {
        drawSpecies(list, row);
    }
    finishList(list);
    if (mix_) {
        // Put at the back of the page, behind the list, and before `finishPage` checks whether a
        // puppet reaches the title.
        insert(speciesFigure(species_[*mix_], {FIGURE_X, Screen::H - FIGURE_RISE}), 0);
    }
}

// A row has two kinds of tap region: the first 96 units, with the name, pick the species, and each
// flavour further right explains itself.
void PotionsPage::drawSpecies(SwipeArea& list, std::size_t row) {
    Container& rows = list.content();
    const Rect box{0, FIRST_ROW_TOP + (ROW_HEIGHT + GAP) * row, list.window().width - RIGHT_MARGIN, ROW_HEIGHT};
    const BoxStyle style = BoxStyle::plain(mix_ == row);
    addBox(rows, box, BoxStyle::soft(mix_ == row));
    addItemName(rows, species_[row], inset(box, NAME_AT), style.text);
    onTap(list.tapmap, fmt::format("mon_{}", row), {box.x, box.y, NAME_REGION_WIDTH, box.height},
          [this, row] { selectMon(row); });

    const Potion::Recipe recipe = Potion::recipe(species_[row]);
    // In a box 354 wide, a recipe of four flavours gets steps of (354 - 100 - 6) / 4 = 62, each
    // holding a box 60 wide.
    const double step = std::floor((box.width - RECIPE_AT.x - RECIPE_MARGIN) / recipe.size());
    for (std::size_t j = 0; j < recipe.size(); ++j) {
        const PotionFlavour flavour = recipe[j];
        // The tap region has the full height of the row, although the flavour's box is drawn 4
        // below its top.
        const Rect region{RECIPE_AT.x + step * j, box.y, step - GAP, box.height};
        rows.add(Potion::flavourBox(flavour, region.x, box.y + RECIPE_AT.y, region.width, style.fill, style.text));
        onTap(list.tapmap, fmt::format("flavour_{}_{}_{}", static_cast<int>(flavour), row, j), region,
              [flavour] { explain(flavour); });
    }
}

// Picking a bottle starts the mixing over, even halfway through. A full bottle may be picked too,
// and brewing then replaces its contents.
void PotionsPage::selectPotion(std::size_t bottle) {
    sel_ = bottle;
    species_ = speciesHeld();
    mix_.reset();
    rewindList();
    if (isChoosing()) {
        answerTap("open");
        // Set after `answerTap`, because its redraw empties the message bar.
        Menu::msg("Select the first monster...");
    } else {
        answerTap("error");
        Menu::msg("You could brew potions by drawing upon the miasmal essence of any miasmon you'd collected... "
                  "except you haven't collected any yet, so you can't.");
    }
}

// The first pick is remembered and the second brews. Picking the same row twice is allowed and
// brews from one species alone.
void PotionsPage::selectMon(std::size_t row) {
    if (mix_) {
        brew(*mix_, row);
        return;
    }
    mix_ = row;
    answerTap();
    Menu::msg("Now select the monster to mix it with!");
}

void PotionsPage::brew(std::size_t firstRow, std::size_t secondRow) {
    const std::string potion = Potion::brew(species_[firstRow], species_[secondRow]);
    // Stored before the animation starts, so the potion does not depend on the animation being
    // seen to its end.
    bottles()[*sel_] = potion;
    endTurn_ = Arena::BATTLE_MODE;

    const bool alone = firstRow == secondRow;
    const std::array pair{species_[firstRow], species_[secondRow]};
    // The span holds one id when both picks are the same, so that the species is not shown to the
    // animation twice. It refers to `pair`, which lasts until this function returns.
    brewing_ = std::make_shared<Brewing>(std::span(pair).first(alone ? 1 : 2), Point{Screen::W / 2, pageHeight() / 2},
                                         Potion::colour(potion));
    // Cleared after their last use here, so that the species are no longer on offer once the
    // animation is over.
    species_.clear();
    mix_.reset();
    answerTap();
    Menu::msg(alone ? "The essence condenses..." : "The essences combine...");
}

void PotionsPage::doneBrewing() {
    // Must come before the redraw, which would otherwise show the animation again. The bottle
    // stays selected, so the strip now shows the new potion's flavours.
    brewing_.reset();
    Audio::sfx("gem");
    redraw();
    Menu::msg(fmt::format("Your potion has been brewed{}!", endTurn_ ? ", ending your turn" : ""));
}

// Goes back one step at a time: from the first species to none, then from the bottle to none, and
// then to the hub.
void PotionsPage::cancel() {
    if (!isChoosing()) {
        returnToHub();
        // Another page has taken this one's place by now, so nothing here may be touched any more.
        return;
    }
    if (mix_) {
        mix_.reset();
    } else {
        species_.clear();
        sel_.reset();
    }
    answerTap("close");
}

} // namespace nl
