#include "code/Game.h"

#include "code/Preloader.h"
#include "code/battle/Battle.h"
#include "code/data/GameData.h"
#include "code/field/Field.h"
#include "code/gui/menu/Menu.h"
#include "code/gui/screens/EpisodeTrans.h"
#include "code/gui/screens/GameOverScreen.h"
#include "code/gui/screens/TitleScreen.h"
#include "code/gui/story/Tip.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/gui/widgets/Glow.h"
#include "code/pfx/ParticleEffect.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/assets/AssetManager.h"
#include "platform/audio/Mixer.h"
#include "platform/backend/Backend.h"
#include "platform/runtime/Log.h"

namespace nl {

Game::Game(const Platform& platform, EditorFactory makeEditor)
    : Director(platform), makeEditor_(std::move(makeEditor)), preloader_(make<Preloader>(platform.assets)),
      playClock_(stage().every(1, GameData::tick)) {
    setScale(Screen::SCALE);
    Field::scrollingRooms =
        Screen::W < Screen::TILES_X * Screen::TILESIZE || Screen::H < Screen::TILES_Y * Screen::TILESIZE;
}

void Game::update() {
    backend().dispatch();
    mixer().update();

    if (preloader_) {
        if (preloader_->loadMore()) {
            finishLoading();
        }
    } else if (fader) {
        stepFade();
    } else if (Tip::tip) {
        Tip::tip->update();
    } else {
        panel->update();
        // Once the title is left, the puppets' bones are read aside, so that no first battle or menu waits for them.
        if (!std::dynamic_pointer_cast<TitleScreen>(panel)) {
            assets->prepareSkeletons();
        }
    }

    Glow::pulse();
    Audio::update();
    if (ColouredFlash::current) {
        ColouredFlash::current->update();
    }
}

void Game::finishLoading() {
    removeChildren();
    preloader_.reset();
    ParticleEffect::DATABASE = assets->xml("pfx").value_or(XmlElement());
    const auto title = std::make_shared<TitleScreen>();
    setPanel(title);
    title->fadeyBits->setAlpha(0);
    // While the title fades in, the GPU's driver builds what every later screen draws with.
    stage().warmUpDrawing();
}

void Game::activate() {
    Audio::resume();
}

void Game::deactivate() {
    Audio::pause();
}

void Game::exitToTitle(std::string_view reason) {
    forgetTheGameLeft();
    setPanel(std::make_shared<TitleScreen>(reason));
}

/// What the story queued for its next battle belongs to the game being left, not to the one begun from the title.
void Game::forgetTheGameLeft() {
    Battle::comments.clear();
}

void Game::nextEpisode() {
    EpisodeTrans::nextEpisode();
}

void Game::showEndOfEpisode() {
    EpisodeTrans::endEpisode();
}

void Game::showGameOver() {
    forgetTheGameLeft();
    setPanel(std::make_shared<GameOverScreen>());
}

void Game::showMenu() {
    if (GameData::party.empty()) {
        Log::warn("The menu cannot be shown, since a script has left nobody in the party");
        return;
    }
    setPanel(std::make_shared<Menu>());
}

void Game::showEditor() {
    if (makeEditor_) {
        setPanel(makeEditor_());
    }
}

void Game::showTip(std::string_view code, bool noVisual) {
    Tip::show(code, noVisual);
}

} // namespace nl
