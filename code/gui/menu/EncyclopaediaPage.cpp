/*
 * One page object serves the index and the four lists. turnTo() changes page_, loads the entries
 * through the PAGES table and drops the selection; redraw() then builds whatever page_ and sel_
 * call for. A tapped row leads to select(), and the back button to leavePage(), which goes from a
 * list to the index and from the index to the hub. The Music page silences the game's music on
 * entry, and close() brings it back.
 */
#include "code/gui/menu/EncyclopaediaPage.h"

#include "code/battle/Model.h"
#include "code/data/Bestiary.h"
#include "code/data/GlyphColours.h"
#include "code/gui/menu/EntryDetails.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/menu/MenuParts.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"

#include <fmt/core.h>

namespace nl {
namespace {

using Entry = EncyclopaediaEntry;
using Page = EncyclopaediaPage::Page;

struct Chapter {
    std::string_view title;
    Entry::List (*entries)();
};

// Looked up by Page, so the rows must keep the order of that enum. The index has no entries of its
// own and gives an empty list.
constexpr EnumTable<Page, Chapter, 5> PAGES{{{
    {.title = "Encyclopaedia", .entries = [] { return Entry::List(); }},
    {.title = "People", .entries = Entry::people},
    {.title = "Bestiary", .entries = Entry::bestiary},
    {.title = "Music", .entries = Entry::music},
    {.title = "Help", .entries = Entry::help},
}}};

constexpr double BUTTON_WIDTH = 80;
constexpr double BUTTON_HEIGHT = 26;
constexpr double BUTTON_STEP = 30;
constexpr double BUTTON_TEXT_TOP = 9;
/// What the screen has beyond this is shared out above and below the index.
constexpr double INDEX_HEIGHT = 204;

constexpr double LIST_WIDTH = 140;
constexpr Rect FIRST_ROW{8, 10, 120, 24};
constexpr double ROW_STEP = 27;
constexpr Point ROW_TEXT{5, 8};
constexpr int PANE_PADDING = 12;
constexpr double TEXT_MARGIN = 30;
constexpr double FIGURE_ROOM = 130;
constexpr double FIGURE_MARGIN = 4;
constexpr Point FEET_FROM_CORNER{60, 70};

// Numbers below ten get two spaces in front to line up with the longer ones. An unseen entry keeps
// its number, but dashes replace the name along with its glyph and paragon mark.
std::string rowText(const Entry& entry, std::size_t number) {
    const std::string name = fmt::format("{}{}{}", Type::markedGlyph(entry.sentiment),
                                         entry.paragonSeen ? Type::PARAGON_GLYPH : "", entry.name);
    return fmt::format("{}{}. {}", number < 10 ? "  " : "", number, entry.seen ? name : "----");
}

} // namespace

void EncyclopaediaPage::redraw() {
    startPage(PAGES[page_].title);
    // Must go before anything is drawn: drawFigure() makes no figure for music or lessons, and one
    // left over would narrow their text.
    figure_.reset();
    if (page_ == Page::Index) {
        drawIndex();
    } else {
        drawRows();
    }
    if (sel_) {
        // The figure comes first because drawDetails() measures it to find where the text must
        // wrap.
        drawFigure(entries_[*sel_]);
        drawDetails(entries_[*sel_]);
    }
    if (page_ == Page::Music) {
        Menu::msg("All music composed by the Nightloom developers");
    }
    finishPage([this] { leavePage(); });
}

void EncyclopaediaPage::update() {
    coastList();
}

void EncyclopaediaPage::tap(const Touch& touch) {
    // The figure gets the tap ahead of the page's own areas. Turning the toggle switches between
    // the paragon and the plain look the next time drawFigure() runs.
    if (page_ == Page::Bestiary && figure_ && figure_->hits(touch.position)) {
        paragonToggle_ = !paragonToggle_;
        answerTap();
    } else {
        MenuPage::tap(touch);
    }
}

void EncyclopaediaPage::close() {
    if (page_ == Page::Music) {
        Audio::music(currentMusic_);
    }
}

void EncyclopaediaPage::drawIndex() {
    for (const Page page : {Page::People, Page::Bestiary, Page::Music, Page::Help}) {
        const int number = static_cast<int>(page);
        // The index itself is number 0, so the button for People starts one step, 30, below the
        // top of the block.
        const Rect box{std::floor((Screen::W - BUTTON_WIDTH) / 2),
                       std::floor((Screen::H - INDEX_HEIGHT) / 2) + BUTTON_STEP * number, BUTTON_WIDTH, BUTTON_HEIGHT};
        addBox(*this, box, BoxStyle::plain());
        addCentred(PAGES[page].title, box.y + BUTTON_TEXT_TOP, MenuPalette::TEXT1);
        onTap(fmt::format("pageButton_{}", number), box, [this, page] {
            turnTo(page);
            answerTap("open");
        });
    }
}

void EncyclopaediaPage::drawRows() {
    SwipeArea& list = addList({0, 0, LIST_WIDTH, pageHeight()});
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        // An empty sel_ equals no row number, so nothing is lit until a row is chosen.
        const BoxStyle style = BoxStyle::plain(sel_ == i);
        Rect box = FIRST_ROW;
        box.y += ROW_STEP * i;
        if (entry.seen) {
            addBox(list.content(), box, style);
        } else {
            addShade(list.content(), box);
        }
        addText(list.content(), rowText(entry, i + 1), inset(box, ROW_TEXT),
                {style.text, GlyphColours::of(entry.sentiment)});
        onTap(list.tapmap, fmt::format("sel_{}", i), box, [this, i] { select(i); });
    }
    finishList(list, 0);
}

void EncyclopaediaPage::drawDetails(const Entry& entry) {
    SwipeArea& pane = addList(Rect::between(LIST_WIDTH, 0, Screen::W, pageHeight()), PANE_PADDING, true);
    // With a figure, the text ends 130 short of the screen's edge or 4 short of the figure,
    // whichever is further left, so a wide figure narrows it. LIST_WIDTH is taken off below
    // because the pane starts there.
    const double textRight =
        figure_ ? std::min(Screen::W - FIGURE_ROOM, figure_->bounds().x - FIGURE_MARGIN) : Screen::W - TEXT_MARGIN;
    drawArticle(pane.content(), entry, pane.window().width, textRight - LIST_WIDTH);
    finishList(pane);
    pane.toTop();
    drawFacts(*this, entry, {LIST_WIDTH, pageHeight()});
}

void EncyclopaediaPage::drawFigure(const Entry& entry) {
    const Point feet = Point{Screen::W, Screen::H} - FEET_FROM_CORNER;
    if (entry.person) {
        figure_ = make<Model>(entry.person, feet.x, feet.y, false, entry.pose, entry.face, !entry.seen);
    } else if (!entry.species.empty()) {
        // A paragon that has been met is shown first; the toggle brings up the plain species.
        const bool paragon = entry.paragonSeen && !paragonToggle_;
        const StatsPtr record = Bestiary::totem(paragon ? Stats::paragonID(entry.species) : entry.species);
        figure_ = make<Model>(record, feet.x, feet.y, false, "idle", 0, !entry.seen);
    }
    if (figure_) { // A boss is too wide for the usual spot.
        // Moves left by whole pixels: a right edge 10.5 beyond the screen gives ceil(14.5) = 15. A
        // figure that fits gives zero or less, and the max leaves it in place.
        figure_->x -= std::max(std::ceil(figure_->bounds().right() + FIGURE_MARGIN - Screen::W), 0.0);
    }
}

void EncyclopaediaPage::turnTo(Page next) {
    // Must run while page_ is still the page being left, since close() restores the music only
    // when that is Music.
    close();
    page_ = next;
    entries_ = PAGES[next].entries();
    sel_.reset();
    rewindList();
    if (next == Page::Music) {
        // Noted before the silence is asked for, so that close() has the former music to return
        // to.
        currentMusic_ = Audio::lastingMusic();
        Audio::music(Audio::SILENCE);
    }
}

void EncyclopaediaPage::select(std::size_t row) {
    sel_ = row;
    paragonToggle_ = false;
    if (page_ != Page::Music) {
        answerTap();
        return;
    }
    // Silence comes first, so choosing an unseen track still stops the one that was playing.
    Audio::music(Audio::SILENCE, true);
    if (entries_[row].seen) {
        Audio::music(entries_[row].track);
    }
    redraw();
}

void EncyclopaediaPage::leavePage() {
    if (page_ == Page::Index) {
        returnToHub();
    } else {
        turnTo(Page::Index);
        answerTap("close");
    }
}

} // namespace nl
