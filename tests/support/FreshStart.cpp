#include "tests/support/FreshStart.h"

#include "code/battle/AI.h"
#include "code/battle/Battle.h"
#include "code/battle/Commands.h"
#include "code/data/GameData.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/editor/DrawingArea.h"
#include "code/editor/Editor.h"
#include "code/field/Door.h"
#include "code/field/Field.h"
#include "code/field/MapLabel.h"
#include "code/field/Prop.h"
#include "code/gui/field/EncountersObelisk.h"
#include "code/gui/menu/StatusPage.h"
#include "code/gui/screens/TitleScreen.h"
#include "code/gui/story/Tip.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/Glow.h"
#include "code/gui/widgets/SwipeArea.h"
#include "code/utils/Audio.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Key.h"
#include "platform/runtime/FrameEnd.h"

namespace nl {
namespace {

/// What a quit keeps on purpose, since it belongs to the run of the program.
void forgetTheRun() {
    GameData::money = 0;
    GameData::permavars = FlagTable();
    GameData::permavars.set("bestiary", FlagTable());
    GameData::currentSlot = -1;
    Episode::currentNumber = 0;
    EncountersObelisk::fullness = 0;
    EncountersObelisk::draining = EncountersObelisk::Drain::None;
}

/// A new game makes these afresh as it reaches them, so a quit leaves the last ones in place.
void forgetTheScreens() {
    Tip::dismiss();
    Director::FIELD.reset();
    Director::fadeWait = false;
    Field::SELF.reset();
    Field::PC.reset();
    Field::silentStart = false;
    Field::frozen = 0;
    Field::WORLD_MAP_MODE = false;
    Prop::TEMP.reset();
    Door::CACHE.clear();
    MapLabel::current.reset();
    Room::usingAmbience.clear();
    Tileset::current = -1;

    Battle::SELF.reset();
    Battle::PLOT_MODE = false;
    Battle::comments.clear();
    Battle::actor.reset();
    Battle::targets.clear();
    Battle::skill.reset();
    Battle::foes.clear();
    Commands::SKILL_OVER.clear();
    AI::renew();

    StatusPage::itemOver = nullptr;
    StatusPage::skillOver = nullptr;
    TitleScreen::selectingSlot = 0;
    ColouredFlash::current.reset();
    Glow::throb = 0;
    SwipeArea::contY = 0;
    Audio::currentMusic.clear();
    Audio::volume = 1;
    Audio::history.clear();
}

/// The platform tells the game of every release, but a test may end with a finger or a key still down.
void forgetTheInput() {
    Director::fingersDown = 0;
    Director::fingersTotal = 0;
    Director::touchLastPos = {};
    Director::touchLock = false;
    Director::touching = false;
    for (int code = 0; code <= KeyCode::MENU; ++code) {
        Key::up(code);
    }
}

/// The editor has no way back into play, so nothing in the game resets these.
void forgetTheEditor() {
    EditorMode::EDITOR_MODE = false;
    DrawingArea::AUTO_TERRAIN = false;
    Editor::offset = {};
    Editor::tileset = 0;
    Editor::tile = 0;
}

} // namespace

void freshStart() {
    GameData::wipeSlate(true);
    forgetTheRun();
    forgetTheScreens();
    forgetTheInput();
    forgetTheEditor();
    // What was dropped during the last frame goes now, and not during the next game's first frame.
    endFrame();
}

} // namespace nl
