/*
 * Builds the editor's screen and opens and closes its pop-ups. What is being edited lives in
 * static members that other classes read, while the widgets are thrown away and made again by
 * `refresh`. That leaves the room view empty, so a caller with a room to show must call
 * `darea->setup()` next. An open pop-up survives the rebuild.
 */
#include "code/editor/Editor.h"

#include "code/data/GameData.h"
#include "code/data/world/Place.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/editor/Cast.h"
#include "code/editor/DrawingArea.h"
#include "code/editor/EditorButton.h"
#include "code/editor/EditorSelector.h"
#include "code/editor/EditorTopbar.h"
#include "code/editor/Grid.h"
#include "code/editor/PFXEditor.h"
#include "code/editor/TilesetGenerator.h"
#include "code/gui/widgets/Director.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"

#include <utility>

namespace nl {
namespace {

constexpr Rgb BACKDROP = 0x99CCFF;
constexpr Rgb PLAIN_BUTTON = 0xDCDDDD;
constexpr double BUTTON_WIDTH = 70;
constexpr double MARGIN = 5;
constexpr double ROW = EditorButton::HEIGHT + MARGIN;
static_assert(ROW == Editor::BOTTOM_ROW);

} // namespace

Editor::Editor() {
    EDITOR_MODE = true;
    SELF = this;
    // A game played before this would go on removing things from the rooms, and tinting them, by its flags.
    GameData::wipeSlate();
    Place::WORLD_MAP_MODE = false;

    world = World::loadEmbedded();
    // An empty world stands in, since saving uses `world` without testing it for null.
    if (!world) {
        world = std::make_shared<World>();
    }
    refresh();
    Audio::music(Audio::SILENCE);
}

Editor::~Editor() {
    // A file dialog may answer after the editor is gone; the handler in `load` tests this pointer
    // before it uses the editor.
    SELF = nullptr;
    // So that a later editor of the same run starts as the first did.
    DrawingArea::AUTO_TERRAIN = false;
    tileset = 0;
    tile = 0;
    offset = {};
    Cast::OBJECTS.clear();
    tappable.clear();
    room.reset();
    area.reset();
    episode.reset();
    world.reset();
}

void Editor::refresh() {
    removeChildren();
    backdrop_ = make<Quad>(0, 0, Screen::W, Screen::H, BACKDROP);
    darea = make<DrawingArea>();
    grid = make<Grid>();
    addAutoTerrainButton();
    topbar = make<EditorTopbar>();
    // `selector` still owns the pop-up, so `removeChildren` did not destroy it. Added at this
    // point, it lies above the new room view and grid.
    if (selector) {
        add(selector);
    }
    if (!episode) {
        addToolButtons();
    }
}

void Editor::addAutoTerrainButton() {
    const auto flip = [this] {
        DrawingArea::AUTO_TERRAIN = !DrawingArea::AUTO_TERRAIN;
        refresh();
        darea->setup();
    };
    make<EditorButton>("Auto Terrain", Point{MARGIN, Screen::H - ROW}, flip, BUTTON_WIDTH,
                       DrawingArea::AUTO_TERRAIN ? MenuPalette::SEL_VIVID : PLAIN_BUTTON);
}

void Editor::addToolButtons() {
    const double left = Screen::W - BUTTON_WIDTH - MARGIN;
    const auto editEffects = [] { Director::SELF->setPanel(std::make_shared<PFXEditor>()); };
    const auto build = [] { TilesetGenerator::run(TilesetGenerator::TILESET); };
    make<EditorButton>("PFX Editor", Point{left, Screen::H - 2 * ROW}, editEffects, BUTTON_WIDTH, PLAIN_BUTTON);
    make<EditorButton>("Build Tileset", Point{left, Screen::H - ROW}, build, BUTTON_WIDTH, PLAIN_BUTTON);
}

void Editor::setRoom(std::shared_ptr<Room> chosen, Tile cell) {
    room = std::move(chosen);
    offset = cell;
    tile = 0;
    refresh();
    darea->setup();
}

void Editor::setBrush(int chosen) {
    tile = chosen;
    topbar->redraw();
}

void Editor::showSelector(const std::shared_ptr<EditorSelector>& next) {
    const EditorSelector& asked = *next;
    const EditorSelector* shown = selector.get();
    // Decided before `removeSelector` empties `selector`. Asking for the kind already open only
    // closes it, so the same request works as a toggle.
    const bool sameKind = shown != nullptr && typeid(*shown) == typeid(asked);
    removeSelector();
    if (!sameKind) {
        selector = add(next);
        next->open();
    }
    topbar->bringToFront();
}

void Editor::removeSelector() {
    // `selector` is already null when `close` runs, and `closing` keeps the pop-up alive until its
    // entries are committed.
    if (const auto closing = std::exchange(selector, nullptr)) {
        remove(*closing);
        closing->close();
    }
    // Things that only the pop-up owned may have expired by now. The set orders by owner, so an
    // expired entry does not disturb its order.
    std::erase_if(tappable, [](const auto& thing) { return thing.expired(); });
}

std::shared_ptr<FieldObject> Editor::makeDraggable(std::shared_ptr<FieldObject> thing) {
    // Held weakly, so being draggable keeps nothing alive. Inserting the same thing twice changes
    // nothing.
    tappable.insert(thing);
    return thing;
}

} // namespace nl
