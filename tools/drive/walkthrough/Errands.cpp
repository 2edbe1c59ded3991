/*
 * Does in one call what takes a player several taps, working from fixed screen positions and the
 * texts of labels. `equip` and `brew` share one course: check the request against the game data,
 * open the menu, pick from a list with `scrollTo`, leave, and read the game data again to see
 * whether it took. A refusal at either end becomes a `DriveError`. The waits between taps matter,
 * since a menu still in motion is not yet where the tap goes.
 */
#include "tools/drive/walkthrough/Errands.h"

#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/data/texts/Poem.h"
#include "code/field/Field.h"
#include "code/field/NPC.h"
#include "code/gui/menu/MessageBar.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Strings.h"
#include "tools/drive/Driver.h"

namespace nl {
namespace {

/// Long enough for any menu to slide or fade into place.
constexpr int SETTLE_FRAMES = 30;
constexpr int MAX_SCROLLS = 40;
constexpr Point TOTEM_LIST_AT{116, 97};

Point poemSlot(std::size_t index) {
    return {Screen::W / 2, 34 + 24.0 * static_cast<double>(index)};
}

// The added half aims at the middle of a row. The first row begins at 61, and each is a whole
// number high.
Point equipmentSlot(int index) {
    const double rowHeight = std::trunc((Screen::H - 94) / 6);
    return {180, 61 + rowHeight * (index + 0.5)};
}

// Six boxes, 36 apart and centred on the screen: index 0 lies 90 left of the middle and index 5
// lies 90 right of it.
Point bottleBox(int index) {
    return {Screen::W / 2 + 36 * (index - 2.5), 47};
}

} // namespace

void Errands::solvePoem(const std::string& species) {
    for (std::size_t line = 0; line < Poem::LINES; ++line) {
        const std::string words = toUpper(Poem::line(Poem::fragment(species, line)));
        driver_.tap(poemSlot(line));
        scrollTo(words, Rect::between(0, poemSlot(Poem::LINES).y, Screen::W, Screen::H));
        driver_.tapText(words);
    }
    if (!GameData::hasCleared("POEMFLOWER_" + species)) {
        throw DriveError("the bud stays shut");
    }
    driver_.tap(poemSlot(0));
}

void Errands::equip(const std::string& member, int slot, const std::string& item) {
    // The request is checked before the first tap, so a bad one leaves the game on the field.
    const StatsPtr record = GameData::record(member);
    if (!record || slot < 0 || slot >= std::ssize(record->equip) || GameData::inventory->has(item) == 0) {
        throw DriveError("there is no such member or slot, or the item is not in the bag");
    }
    chooseFromQuickMenu("Menu");
    driver_.tapText(record->name());
    // A filled slot takes one tap more than an empty one before the list is used.
    if (!record->equip[slot].empty()) {
        driver_.tap(equipmentSlot(slot));
    }
    driver_.tap(equipmentSlot(slot));
    scrollTo(Item::displayName(item), Rect::between(0, equipmentSlot(1).y, Screen::W, Screen::H - 33));
    driver_.tapText(Item::displayName(item));
    driver_.tapText(Item::displayName(item));
    leaveMenu();
    // The record tells whether the change took, whatever the menu showed.
    if (record->equip[slot] != item) {
        throw DriveError("the menu would not put it on");
    }
}

void Errands::brew(int bottle, const std::string& first, const std::string& second) {
    // A reference, so that the check at the end sees the bag as the brewing left it.
    const Inventory& bag = *GameData::inventory;
    if (bottle < 0 || bottle >= std::ssize(bag.potions) || bag.has(first) == 0 || bag.has(second) == 0) {
        throw DriveError("there is no such bottle, or a totem is not in the bag");
    }
    chooseFromQuickMenu("Menu");
    driver_.tapText("Potions");
    driver_.tap(bottleBox(bottle));
    const Rect list = Rect::between(TOTEM_LIST_AT.x, TOTEM_LIST_AT.y, Screen::W, Screen::H - MessageBar::HEIGHT);
    for (const std::string& species : {first, second}) {
        scrollTo(Item::displayName(species), list);
        driver_.tapText(Item::displayName(species));
    }
    driver_.waitFor([this] { return driver_.shows("has been brewed"); });
    leaveMenu();
    if (bag.potions[bottle] != Potion::brew(first, second)) {
        throw DriveError("the menu would not brew it");
    }
}

void Errands::chat(int tile) {
    chooseFromQuickMenu("Chat");
    // Without a pop-up there is no tile to pick, so `tile` is ignored and nothing is thrown.
    if (!Field::SELF->popup) {
        return;
    }
    // A thought's tile shows one figure and a pair's shows two, the first of them facing east.
    std::vector<Point> tiles;
    Field::SELF->popup->forEachVisible([&](Node& node) {
        if (const auto* figure = dynamic_cast<NPC*>(&node); figure != nullptr && figure->dir != Facing::W) {
            tiles.push_back(figure->screenBounds().centre());
        }
    });
    // Tiles count from 0 in the order the pop-up's nodes are visited, and `at` throws for one that
    // is not there.
    driver_.tap(tiles.at(tile));
}

void Errands::chooseFromQuickMenu(const std::string& page) {
    driver_.key(KeyCode::ENTER);
    driver_.wait(SETTLE_FRAMES);
    driver_.tapPicture("smenu_" + page);
    driver_.wait(SETTLE_FRAMES);
}

// One tap may only lead back a page, so this taps up to three times and stops as soon as the field
// shows.
void Errands::leaveMenu() {
    for (int page = 0; page < 3 && Driver::screenName() != "Field"; ++page) {
        driver_.tap({Screen::W - 16, Screen::H - 16});
        driver_.wait(SETTLE_FRAMES);
    }
}

// Looks before each drag, so a label already in the list costs no scrolling, and one found outside
// the list does not count. A drag moves a third of the list's height, so 40 of them cover about 13
// heights. The search only goes towards the end of the list.
void Errands::scrollTo(const std::string& text, const Rect& list) {
    const Point from = list.centre();
    const Point to = from - Point{0, list.height / 3};
    for (int scrolls = 0; scrolls < MAX_SCROLLS; ++scrolls) {
        if (const auto label = driver_.findLabel(text); label && list.contains(label->screenBounds().centre())) {
            return;
        }
        // The last, still touch keeps the list from coasting.
        driver_.down(0, from);
        driver_.move(0, to);
        driver_.move(0, to);
        driver_.up(0, to);
        driver_.wait();
    }
    throw DriveError("the list does not offer " + text);
}

} // namespace nl
