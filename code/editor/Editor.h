#pragma once

#include "code/data/world/Tile.h"
#include "code/gui/widgets/Panel.h"
#include "code/utils/EditorMode.h"

#include <set>

namespace nl {

class Area;
class DrawingArea;
class EditorSelector;
class EditorTopbar;
class Episode;
class FieldObject;
class Grid;
class GridBox;
class Room;
class World;

/// The developer build's screen for editing the world and one episode; docs/editor.md is its guide.
///
/// Editor.cpp builds it and shows its pop-ups; EditorInput.cpp routes the mouse and the keys; EditorSaving.cpp saves
/// and loads.
class Editor : public Panel, public EditorMode {
public:
    static inline Editor* SELF = nullptr;
    static inline std::shared_ptr<World> world;
    /// Null until one is made or loaded. Areas, and so rooms and things, can be reached only with one.
    static inline std::shared_ptr<Episode> episode;
    /// The area on the grid and the room being painted, or null.
    static inline std::shared_ptr<Area> area;
    static inline std::shared_ptr<Room> room;
    /// Which of the room's cells is shown.
    static inline Tile offset;
    /// The tileset last chosen in the tile picker, which new rooms take.
    static inline int tileset = 0;
    /// The brush.
    static inline int tile = 0;

    /// How high the row of buttons at the foot of the screen is, "Auto Terrain" among them.
    static constexpr double BOTTOM_ROW = 17;

    Editor();
    ~Editor() override;

    /// Builds the screen again around the open pop-up. The room view stays empty until its `setup`.
    void refresh();
    void setRoom(std::shared_ptr<Room> chosen, Tile cell = {});
    void setBrush(int chosen);

    /// Closes the open pop-up, and opens this one unless they are of the same kind.
    void showSelector(const std::shared_ptr<EditorSelector>& next);
    void removeSelector();

    /// Lets a thing answer the mouse. A press on any other paints beneath it.
    static std::shared_ptr<FieldObject> makeDraggable(std::shared_ptr<FieldObject> thing);

    /// Offers the world's file and, once that is written, the episode's.
    void saveW();
    /// Asks for an episode file. Nothing changes unless one is read.
    void load();

    void update() override;
    void tap(const Touch& touch) override;
    void touchDown(const Touch& touch) override;
    void touchMoved(const Touch& touch, Point by) override;
    void touchUp(const Touch& touch) override;
    void keyDown(const KeyEvent& event) override;
    void wheel(int notches) override;
    bool usesEscape() const override { return true; }

    std::shared_ptr<DrawingArea> darea;
    std::shared_ptr<Grid> grid;
    std::shared_ptr<EditorTopbar> topbar;
    /// The open pop-up, or null.
    std::shared_ptr<EditorSelector> selector;

private:
    void addAutoTerrainButton();
    void addToolButtons();

    void pressThing(std::shared_ptr<FieldObject> thing, const Touch& touch);
    void dropThing();

    static void save();
    void openEpisode(const std::string& bytes);

    static inline std::set<std::weak_ptr<FieldObject>, std::owner_less<>> tappable;

    std::shared_ptr<Node> backdrop_;
    std::shared_ptr<FieldObject> dragging_;
    /// Where the dragged thing was grabbed, in its own space.
    Point dragOffset_;
    /// The room box under the press, which becomes the dragged one as soon as the mouse moves.
    std::shared_ptr<GridBox> touchedRoom_;
    std::shared_ptr<GridBox> draggingRoom_;
    /// The press has begun something, so its release is no tap on whatever it ends over.
    bool pressUsed_ = false;
};

} // namespace nl
