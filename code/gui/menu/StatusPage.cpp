/*
 * Draws the party overview and switches between it and the character view; choice_ decides which
 * of them redraw() builds. Tapping a card calls view(), which replaces the party in portrayed_
 * with that one member and sets choice_. leaveView() empties both, so that the next drawOverview()
 * portrays the party again. The models and hearts live on in portrayed_ from one redraw to the
 * next, while update() feeds the hearts the current emotion.
 */
#include "code/gui/menu/StatusPage.h"

#include "code/battle/Model.h"
#include "code/data/Arena.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/gui/menu/EncyclopaediaPage.h"
#include "code/gui/menu/IntegrationPage.h"
#include "code/gui/menu/InventoryPage.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/gui/menu/NatureBox.h"
#include "code/gui/menu/PotionsPage.h"
#include "code/gui/menu/ThoughtBubble.h"
#include "code/gui/widgets/EmotionHeart.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>

namespace nl {
namespace {

/// On a screen higher than this, the overview moves up from the bottom by half of what is to spare.
constexpr double SNUG_HEIGHT = 270;
constexpr double CARDS_RISE = 138;
constexpr double BUTTONS_RISE = 84;

constexpr double CARD_STEP = 95;
constexpr double CARD_GAP = 7;
// From a card's corner.
constexpr Rect CARD_REGION{0, -100, 90, 140};
constexpr Point CARD_FEET{45, -10};
constexpr Point CARD_NAME{7, 7};
constexpr std::array<Point, 2> CARD_TOTEMS{{{6, 26}, {26, 26}}};
constexpr Point CARD_RUNES{49, 29};
constexpr Point CARD_HEART{71, 27};

constexpr double BUTTON_HEIGHT = 26;
constexpr double BUTTON_PADDING = 32;
constexpr double BUTTON_GAP = 6;
constexpr Point BUTTON_ICON{5, 5};
constexpr Point BUTTON_CAPTION{25, 9};

// Gives each page class a function of one plain signature, so that the constexpr table below can
// hold its address and a page is made only when its button is tapped.
template <class Page>
std::shared_ptr<MenuPage> makePage() {
    return std::make_shared<Page>();
}

struct PageButton {
    std::string_view caption;
    std::string_view icon;
    std::shared_ptr<MenuPage> (*page)();
};

constexpr std::array<PageButton, 4> BUTTONS{{
    {.caption = "Inventory", .icon = "icon_pouch", .page = makePage<InventoryPage>},
    {.caption = "Integration", .icon = "icon_integrate", .page = makePage<IntegrationPage>},
    {.caption = "Potions", .icon = "icon_potions", .page = makePage<PotionsPage>},
    {.caption = "Encyclopaedia", .icon = "icon_book", .page = makePage<EncyclopaediaPage>},
}};

double buttonWidth(const PageButton& button) {
    return widthOf(button.caption) + BUTTON_PADDING;
}

void refreshParty() {
    for (const StatsPtr& member : GameData::allies()) {
        if (!Arena::BATTLE_MODE) {
            member->restore();
        }
        member->recalculate();
    }
}

} // namespace

void StatusPage::redraw() {
    refreshParty();
    // Cleared on each redraw and set again by explainHighlight() if something is highlighted; in
    // the overview they stay null.
    itemOver = nullptr;
    skillOver = nullptr;
    if (choice_) {
        drawCharacter();
    } else {
        drawOverview();
    }
    finishPage([this] { back(); });
}

void StatusPage::update() {
    for (const Portrayal& member : portrayed_) {
        member.heart->update(member.stats->emotion);
    }
    if (natureBox_) {
        natureBox_->update();
    }
    if (bubble_) {
        bubble_->update();
    }
}

// Goes up one level at a time: from an open list to the character view, from there to the
// overview, and from the overview out of the menu.
void StatusPage::back() {
    if (!choice_) {
        Menu::SELF->exit();
        return;
    }
    if (choice_->isListOpen()) {
        choice_->clear();
    } else {
        leaveView();
    }
    answerTap("close");
}

void StatusPage::portray(const std::vector<StatsPtr>& members) {
    portrayed_.clear();
    // Back to zero first, because the loop keeps the maximum and a taller earlier figure would
    // otherwise still count.
    stature_ = 0;
    for (const StatsPtr& member : members) {
        const RestingMood mood = member->mood.value_or(RestingMood{});
        portrayed_.push_back({
            .stats = member,
            .model = std::make_shared<Model>(member, 0, 0, false, mood.pose, mood.face),
            .heart = std::make_shared<EmotionHeart>(0, 0, member->emotion, static_cast<int>(member->lifeType)),
        });
        stature_ = std::max(stature_, statureOf(*portrayed_.back().model));
    }
}

void StatusPage::view(const StatsPtr& member) {
    portray({member});
    choice_.emplace(member);
    answerTap("open");
}

void StatusPage::leaveView() {
    portrayed_.clear();
    choice_.reset();
    natureBox_.reset();
    bubble_.reset();
    modelMood_.reset();
}

void StatusPage::drawOverview() {
    startPage("Party");
    if (portrayed_.empty()) {
        portray(GameData::allies());
    }
    // Only height beyond 270 counts: a screen 300 high has 30 to spare, so bottom is 300 - 15 =
    // 285, while at 270 or less it is the screen's own height.
    const double bottom = Screen::H - std::max(toInt((Screen::H - SNUG_HEIGHT) / 2), 0);
    // No gap follows the last card: three cards take 95 * 3 - 7 = 278, so on a screen 480 wide
    // they start at (480 - 278) / 2 = 101.
    const double left = toInt((Screen::W - (CARD_STEP * portrayed_.size() - CARD_GAP)) / 2);
    for (std::size_t i = 0; i < portrayed_.size(); ++i) {
        drawCard(portrayed_[i], i, {left + CARD_STEP * i, bottom - CARDS_RISE});
    }
    drawPageButtons(bottom - BUTTONS_RISE);
    Menu::msg("{Play time:} " + Misc::secondsToTime(GameData::playtime));
}

void StatusPage::drawCard(const Portrayal& member, std::size_t index, Point corner) {
    const Stats& stats = *member.stats;
    standOnLedge(*this, member.model, stature_, corner, CARD_FEET);
    const auto card = make<Container>(corner.x, corner.y);
    card->add(Assets::guimg("statusBox", -1, -1));
    addMemberName(*card, stats, CARD_NAME, MenuPalette::TEXT1);
    for (const std::size_t slot : Slot::TOTEMS) {
        // The slot is also the index into CARD_TOTEMS, so the slots in Slot::TOTEMS have to be 0
        // and 1.
        if (const auto icon = Item::icon(stats.equip[slot])) {
            card->add(icon)->moveTo(CARD_TOTEMS[slot]);
        }
    }
    addText(*card, Type::runesFromArray2(stats.runes), CARD_RUNES, MenuPalette::TEXT1);
    card->add(member.heart)->moveTo(CARD_HEART);
    // The region runs from 100 above the corner to 40 below it, so a tap on the figure counts as
    // well as one on the box. The callback holds its own copy of the pointer because view() clears
    // portrayed_, and the member referred to here goes with it.
    onTap(std::to_string(index), card->transform().apply(CARD_REGION), [this, who = member.stats] { view(who); });
}

void StatusPage::drawPageButtons(double top) {
    // Starts one gap below zero, since the loop adds a gap for each button and the last needs
    // none.
    double rowWidth = -BUTTON_GAP;
    for (const PageButton& button : BUTTONS) {
        rowWidth += buttonWidth(button) + BUTTON_GAP;
    }
    double left = toInt((Screen::W - rowWidth) / 2);
    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        const PageButton& button = BUTTONS[i];
        const Rect box{left, top, buttonWidth(button), BUTTON_HEIGHT};
        addBox(*this, box, BoxStyle::plain());
        add(Assets::guimg(button.icon))->moveTo(inset(box, BUTTON_ICON));
        addText(*this, button.caption, inset(box, BUTTON_CAPTION), MenuPalette::TEXT1);
        // Capturing by reference is enough: the button is an element of the static BUTTONS table,
        // which outlives the page.
        onTap(fmt::format("button_{}", i), box, [&button] {
            Audio::sfx("open");
            Menu::SELF->setPage(button.page());
        });
        left = box.right() + BUTTON_GAP;
    }
}

} // namespace nl
