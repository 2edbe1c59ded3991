/*
 * Shows one page at a time over a slowly turning emblem and passes updates on to it. The mode
 * decides which page is made; a change of mode discards all children and builds backdrop and page
 * afresh, so what must outlast a page, such as the emblem's angle and the selected row, is kept in
 * the screen. Pages report back through callbacks that switch the mode. Choosing an episode leads
 * to the slots page, with the episode's number kept in selectingSlot so that going back knows
 * where to return.
 */
#include "code/gui/screens/TitleScreen.h"

#include "code/field/Field.h"
#include "code/gui/screens/CreditsPage.h"
#include "code/gui/screens/EpisodeList.h"
#include "code/gui/screens/LoginPage.h"
#include "code/gui/screens/SaveScreen.h"
#include "code/gui/screens/TitleMenu.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace nl {
namespace {

constexpr Rgb EMBLEM_TINT = 0xEDB792;
constexpr double EMBLEM_OPACITY = 0.5;
constexpr double EMBLEM_DEGREES_A_FRAME = 0.2;
constexpr double FADE_IN_STEP = 0.02;

} // namespace

TitleScreen::TitleScreen(std::string_view notice, std::span<const Episode::Summary> episodes)
    : episodes_(episodes), notice_(notice) {
    Audio::music("theme");
}

// Must come before the first update() or touch: until the first redraw, emblem_, page_ and
// fadeyBits are null.
void TitleScreen::open() {
    redraw();
}

void TitleScreen::update() {
    // At 0.2 degrees a frame a full turn takes 1800 frames.
    rot_ = std::fmod(rot_ + EMBLEM_DEGREES_A_FRAME, 360);
    emblem_->rotation = toRadians(rot_);
    // On the other pages this still points to the last title menu, so it needs no test of the
    // mode. From 0, full opacity takes 50 frames.
    fadeyBits->setAlpha(fadeyBits->alpha() + FADE_IN_STEP);
    page_->update();
}

void TitleScreen::back() {
    Audio::sfx("close");
    // Reads and resets in one step: with episode 3 being given a slot this returns to the episodes
    // and leaves 0; with 0 it returns to the title.
    show(std::exchange(selectingSlot, 0) != 0 ? MODE_EPISODES : MODE_TITLE);
}

void TitleScreen::show(Mode mode) {
    mode_ = mode;
    // A notice lasts only until the first change of page. playerChanged() calls redraw() directly
    // and so keeps it.
    notice_.clear();
    redraw();
}

void TitleScreen::choose(Mode mode) {
    Audio::sfx("tap");
    show(mode);
}

void TitleScreen::redraw() {
    removeChildren();
    drawBackdrop();
    // Added after the backdrop, so that the page lies on top of it.
    page_ = add(makePage());
    page_->open();
}

void TitleScreen::drawBackdrop() {
    make<Image>(Director::assets->picture(Director::PRELOADER_ATLAS, "titleScreenGradient"))
        ->setSize(Screen::W + 2, Screen::H);

    emblem_ = add(Assets::guimg("aster", Screen::W / 2, Screen::H / 2, true, EMBLEM_TINT, false, EMBLEM_OPACITY));
    emblem_->centrePivot();
    emblem_->rotation = toRadians(rot_);
    emblem_->visible = mode_ != MODE_EPISODES;
}

std::shared_ptr<Panel> TitleScreen::makePage() {
    switch (mode_) {
    case MODE_EPISODES: return makeEpisodeList();
    case MODE_SAVESLOTS: return std::make_shared<SaveScreen>(false, [this] { back(); });
    case MODE_CREDITS: return std::make_shared<CreditsPage>([this] { back(); });
    case MODE_LOGIN: return makeLoginPage();
    case MODE_TITLE: break;
    }
    // Reached only for the title. The menu is remembered separately from page_ because update()
    // fades it in.
    return fadeyBits = makeMenu();
}

std::shared_ptr<Panel> TitleScreen::makeMenu() {
    const auto showEpisodes = [this] {
        Field::loadEpisode(Episode::PREVIEW);
        choose(MODE_EPISODES);
    };
    return std::make_shared<TitleMenu>(notice_, TitleMenu::Actions{.selectEpisode = showEpisodes,
                                                                   .loadGame = [this] { choose(MODE_SAVESLOTS); },
                                                                   .credits = [this] { choose(MODE_CREDITS); },
                                                                   .logIn = [this] { choose(MODE_LOGIN); }});
}

std::shared_ptr<Panel> TitleScreen::makeEpisodeList() {
    return std::make_shared<EpisodeList>(
        episodes_, sel_, [this](int row) { tapEpisode(row); }, [this] { back(); });
}

void TitleScreen::tapEpisode(int row) {
    // The first tap selects, a second on the same row confirms. From -1, a tap on row 2 redraws
    // the list with that row selected; the next tap finds 2 already there and goes on to the
    // slots.
    if (std::exchange(sel_, row) != row) {
        choose(MODE_EPISODES);
    } else if (!episodes_[row].exists()) {
        Audio::sfx("error");
    } else {
        // Counted from 1, since 0 means that the slots are shown for loading: row 2 is stored as
        // 3.
        selectingSlot = row + 1;
        choose(MODE_SAVESLOTS);
    }
}

std::shared_ptr<Panel> TitleScreen::makeLoginPage() {
    // The answer may come when the page, or this whole screen, has gone.
    const auto loggedIn = [screen = std::weak_ptr(shared<TitleScreen>())] {
        if (const auto title = screen.lock()) {
            title->playerChanged();
        }
    };
    return std::make_shared<LoginPage>(
        LoginPage::Actions{.back = [this] { back(); }, .finish = [this] { show(MODE_TITLE); }, .loggedIn = loggedIn});
}

/// What these two pages show belongs to the former player, and an empty slot of theirs may be a full one now.
void TitleScreen::playerChanged() {
    // A redraw replaces the page, so the login page, which may still be in use when the answer
    // comes, is left alone.
    if (mode_ == MODE_TITLE || mode_ == MODE_SAVESLOTS) {
        redraw();
    }
}

} // namespace nl
