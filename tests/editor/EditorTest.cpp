/*
 * Drives the editor as a user would, with clicks, keys and typed text, for the tests built on this
 * fixture. The constructor sets the screen size and writes a small world and episode; openRoom
 * then starts the editor, loads a fixture episode and selects the room.
 */
#include "tests/editor/EditorTest.h"

#include <fmt/core.h>

namespace nl {

EditorTest::EditorTest() {
    editor = true;
    options.width = 1280;
    options.height = 720;
    writeDocument("WORLD", R"(<world name="WORLD"><areas>
        <area name="Meadow" id="1"><rooms><room id="2" x="0" y="0" width="1" height="1">
          <map tileset="0">589|0</map><things><Door id="door" X="3" Y="3" type="0"/></things></room></rooms></area>
        <area name="BATTLEBGS" id="3"><rooms><room id="4" x="0" y="0" width="1" height="1" name="ts6">
          <map tileset="7">851|0</map></room></rooms></area>
        </areas></world>)");
    writeDocument("Episode -1", R"(<episode name="Preview" number="-1"/>)");
}

void EditorTest::openEditor() {
    play("until EDITOR\ntap-text EDITOR\nuntil-screen Editor");
}

void EditorTest::openRoom(std::string_view episodeContent) {
    writeFile(scratch() / "fixture.xml",
              fmt::format(R"(<episode name="Test" number="7">{}</episode>)", episodeContent));
    openEditor();
    load(scratch() / "fixture.xml");
    click("Areas");
    click("Meadow");
    click(onCell(0, 0));
}

void EditorTest::load(const std::filesystem::path& file) {
    click("Load");
    answer(file);
}

void EditorTest::answer(const std::filesystem::path& file) {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(game().dialogs().isOpen());
    play("dialog " + file.string());
}

void EditorTest::clickWith(int keyCode, Point at) {
    // The key is held down around the click, since the editor reads it as a modifier, and released
    // so that later clicks are plain.
    game().press(keyCode);
    click(at);
    game().release(keyCode);
}

void EditorTest::clickWith(int keyCode, std::string_view text) {
    game().press(keyCode);
    click(text);
    game().release(keyCode);
}

void EditorTest::fill(Point entry, std::string_view text) {
    click(entry);
    // Selecting the old text and deleting it first makes the new text replace it and not join it.
    play("press CONTROL\nkey A\nrelease CONTROL\nkey BACKSPACE");
    game().type(text);
}

void EditorTest::chooseBrush(int tile) {
    const int row = tile / 20;
    click(Point{8, 8});
    // The picker shows 20 tiles to a row, 17 pixels apart. Tile 21 is in column 1 of row 1, so the
    // click goes to 195, 49.
    click(Point{178.0 + 17 * (tile % 20), 32.0 + 17 * row});
}

} // namespace nl
