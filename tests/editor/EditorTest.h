#pragma once

#include "code/data/world/Tile.h"
#include "code/editor/Editor.h"
#include "code/utils/Screen.h"
#include "tests/support/GameTest.h"

namespace nl {

/// The developer build at 1280x720, which is 640x360 logical pixels, worked by the mouse and the keys.
class EditorTest : public GameTest {
protected:
    /// A spot that no box, row or table covers.
    static constexpr Point BACKGROUND{560, 280};

    /// The world is the area "Meadow", with one room of grass and a door on tile 3,3, and an area of backdrops.
    EditorTest();

    /// From the title screen.
    void openEditor();
    /// Opens the editor, loads an episode that holds these elements and chooses the meadow's room.
    void openRoom(std::string_view episodeContent = "");
    void load(const std::filesystem::path& file);
    void answer(const std::filesystem::path& file);

    void click(Point at) { game().tap(at); }
    void click(std::string_view text) { game().tapText(text); }
    void clickWith(int keyCode, Point at);
    void clickWith(int keyCode, std::string_view text);
    /// Replaces the text of the entry at a point, which keeps the keyboard.
    void fill(Point entry, std::string_view text);
    void chooseBrush(int tile);

    /// The middle of a tile of the room view at 1280x720, and of a cell of the area's grid in the bottom-right corner.
    static Point onTile(int column, int row) { return {164.0 + 8 * column, 94.0 + 8 * row}; }
    static Point onCell(int column, int row) { return {Screen::W - 37 + 6.0 * column, Screen::H - 37 + 6.0 * row}; }
};

} // namespace nl
