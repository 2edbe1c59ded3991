/*
 * Leads from one episode to the next. nextEpisode() raises the current number and shows either a
 * title card or the notice that the story goes no further yet. The card counts down in update(),
 * loads the episode on the way and then fades into begin(), which opens the intro or the field.
 * endEpisode() offers to save or not, and both ways lead through moveOn() back to nextEpisode(),
 * the saving one once the save has succeeded.
 */
#include "code/gui/screens/EpisodeTrans.h"

#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/field/Field.h"
#include "code/field/SaveFeedback.h"
#include "code/gui/screens/Intro.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr int CARD_FRAMES = 200;
// The episode loads on the card's 100th update, well before begin() asks whether Field::episode is
// there.
constexpr int LOAD_WITH_FRAMES_LEFT = 100;
constexpr int EPISODE_WITH_INTRO = 1;
constexpr double CHOICE_WIDTH = 120;
constexpr double CHOICE_HEIGHT = 22;
constexpr Rgb ADDRESS_GREY = 0x666666;

void loadEpisode() {
    if (Field::loadEpisode(Episode::currentNumber)) {
        GameData::newGame();
    }
}

/// An episode that failed to load goes without its intro straight to the field, which tells the player what is wrong.
void begin() {
    // Set for both branches, since the intro ends in Field::start() too.
    Field::silentStart = true;
    if (Episode::currentNumber == EPISODE_WITH_INTRO && Field::episode) {
        Director::SELF->setPanel(std::make_shared<Intro>());
    } else {
        Field::start();
    }
}

void moveOn() {
    Director::SELF->fade(EpisodeTrans::nextEpisode);
}

} // namespace

EpisodeTrans::EpisodeTrans(Kind kind) {
    Audio::music(kind == Kind::NoFurtherEpisode ? "theme" : Audio::SILENCE);
    switch (kind) {
    case Kind::TitleCard:
        wait_ = CARD_FRAMES;
        drawTitleCard();
        break;
    case Kind::EndOfEpisode: drawEndOfEpisode(); break;
    case Kind::NoFurtherEpisode: drawNoFurtherEpisode(); break;
    }
}

void EpisodeTrans::endEpisode() {
    Director::SELF->setPanel(std::make_shared<EpisodeTrans>(Kind::EndOfEpisode));
}

void EpisodeTrans::nextEpisode() {
    // The number rises before the panel is built, so after episode 3 either kind of screen speaks
    // of episode 4.
    const bool exists = Episode::summaryOf(++Episode::currentNumber) != nullptr;
    Director::SELF->setPanel(std::make_shared<EpisodeTrans>(exists ? Kind::TitleCard : Kind::NoFurtherEpisode));
}

void EpisodeTrans::tap(const Touch& touch) {
    // While a save is under way taps are dropped, so neither choice can be taken on top of it.
    if (!saving_) {
        TapPanel::tap(touch);
    }
}

void EpisodeTrans::update() {
    // Zero from the start for the other kinds, and after the countdown for a card, so that its
    // fade is started once.
    if (wait_ == 0) {
        return;
    }
    --wait_;
    if (wait_ == LOAD_WITH_FRAMES_LEFT) {
        loadEpisode();
    } else if (wait_ == 0) {
        Director::SELF->fade(begin, FadeTrans::SPEED_SLOW);
    }
}

void EpisodeTrans::drawTitleCard() {
    addCentred(fmt::format("EPISODE {}", Episode::currentNumber), Screen::H / 2 - 14, MenuPalette::BOX_BORDER,
               Label::FONT_TITLE);
    if (const Episode::Summary* summary = Episode::summaryOf(Episode::currentNumber)) {
        addCentred(summary->title, Screen::H / 2 + 4, WHITE);
    }
}

void EpisodeTrans::drawEndOfEpisode() {
    // saved() draws this screen again, so what stood there must go first.
    wipe();
    addCentred(fmt::format("END OF EPISODE {}", Episode::currentNumber), 95, MenuPalette::BOX_BORDER,
               Label::FONT_TITLE);
    drawChoice("save", "Save progress", 123, [this] { save(); });
    drawChoice("cws", "Continue without saving", 155, moveOn);
}

void EpisodeTrans::drawChoice(const std::string& region, std::string_view caption, double top, Action action) {
    const Rect area{(Screen::W - CHOICE_WIDTH) / 2, top, CHOICE_WIDTH, CHOICE_HEIGHT};
    make<RoundedBox>(area, MenuPalette::BOX_BASE, MenuPalette::BOX_BORDER);
    addCentred(caption, top + 7, MenuPalette::BOX_BORDER);
    onTap(region, area, std::move(action));
}

void EpisodeTrans::drawNoFurtherEpisode() {
    addCentred(fmt::format("The story will continue in Episode {}, which will\n"
                           "appear on the Episode List when it’s been made!\n\n"
                           "You can check on or support development progress\n"
                           "or discuss Corvin with others at:",
                           Episode::currentNumber),
               70, MenuPalette::BOX_LIGHTER);
    const auto mark = add(Assets::guimg("VeyrholmTitle", 0, 152));
    // The image has to be there before its width can centre it.
    mark->x = (Screen::W - mark->width()) / 2;
    addCentred(Screen::makerAddress(), 178, ADDRESS_GREY);
    onTap("veyrholm", {0, 130, Screen::W, 80}, Screen::visitMe);
    addBackButton([] { Director::SELF->fade([] { Director::SELF->exitToTitle(); }); });
}

void EpisodeTrans::save() {
    saving_ = true;
    // The callback shares ownership of the screen, which therefore lives until the answer comes.
    // The flag is set first, so that even an answer given at once can clear it.
    GameData::save(GameData::currentSlot, [screen = shared<EpisodeTrans>()](bool onDisk) { screen->saved(onDisk); });
}

void EpisodeTrans::saved(bool onDisk) {
    saving_ = false;
    drawEndOfEpisode(); // Takes away what an earlier attempt said.
    if (onDisk) {
        Audio::sfx(SaveFeedback::SOUND);
        moveOn();
    } else {
        Audio::sfx("error");
        addCentred(SaveFeedback::FAILURE, 190, MenuPalette::BOX_LIGHTER);
    }
}

} // namespace nl
