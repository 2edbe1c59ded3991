/*
 * Works the room editor by clicks, drags and keys and then reads what they changed. openRoom()
 * comes before the first gesture. After it the tests share the editor's own state: Editor::room,
 * Editor::area and Editor::tile are what is being edited, and Editor::SELF->selector is the open
 * pop-up, null when there is none. A press can mean one thing to a pop-up and another to the room
 * behind it, so many tests check the selector as well as the data.
 */
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/editor/Cast.h"
#include "code/editor/EditorSelector.h"
#include "code/field/Loot.h"
#include "code/field/NPC.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "tests/editor/EditorTest.h"

#include <fmt/core.h>

namespace nl {
namespace {

using namespace testing;

class Rooms : public EditorTest {
protected:
    // Both ends count: tiles(5, 10, 14) reads five tiles. The row comes first here, while
    // getTile() takes the column first.
    static std::vector<int> tiles(int row, int from, int to) {
        std::vector<int> found;
        for (int column = from; column <= to; ++column) {
            found.push_back(Editor::room->getTile(column, row));
        }
        return found;
    }

    /// The middle of the n-th of the palette's utilities.
    static Point utility(int n) { return {18.0 + 20 * n, 58}; }
};

// Brush 41 is the middle of a block whose numbers differ by 1 sideways and by 20 downwards: 20, 21
// and 22 lie above it, 40 and 42 beside it, 60, 61 and 62 below.
TEST_F(Rooms, AutoTerrainChoosesEdgesCornersAndStrips) {
    openRoom();
    chooseBrush(41);
    click("Auto Terrain");
    // A cross with arms three tiles thick, a strip each way and a tile on its own.
    for (int along = 0; along < 5; ++along) {
        // One arm covers columns 10 to 14 of rows 6 to 8, the other columns 11 to 13 of rows 5 to
        // 9. Their shared middle is clicked twice, the four outer corners never, so those stay 0.
        for (int across = 1; across < 4; ++across) {
            click(onTile(10 + along, 5 + across));
            click(onTile(10 + across, 5 + along));
        }
        click(onTile(20 + along, 5));
        click(onTile(28, along));
    }
    click(onTile(20, 12));

    EXPECT_THAT(tiles(5, 10, 14), ElementsAre(0, 20, 21, 22, 0));
    // An inner corner is painted on all four sides but lacks a diagonal: (11, 6) lacks (10, 5) and
    // becomes 44, (13, 6) lacks (14, 5) and becomes 43.
    EXPECT_THAT(tiles(6, 10, 14), ElementsAre(20, 44, 41, 43, 22));
    EXPECT_THAT(tiles(7, 10, 14), ElementsAre(40, 41, 41, 41, 42));
    EXPECT_THAT(tiles(8, 10, 14), ElementsAre(60, 24, 41, 23, 62));
    EXPECT_THAT(tiles(9, 10, 14), ElementsAre(0, 60, 61, 62, 0));
    EXPECT_THAT(tiles(5, 20, 24), ElementsAre(20, 64, 64, 64, 22));
    EXPECT_THAT(tiles(0, 28, 28), ElementsAre(63)) << "the room's border is no edge";
    EXPECT_THAT(tiles(12, 20, 20), ElementsAre(22));
}

TEST_F(Rooms, TheBrushPaintsAndPicksOnlyWhileNoPopUpIsOpen) {
    openRoom();
    chooseBrush(2);
    game().drag(onTile(-2, 9), onTile(3, 9), 5);
    // Columns -2 and -1 are off the map and leave no trace. The tile where the drag is let go, (3,
    // 9), stays 0.
    EXPECT_THAT(tiles(9, 0, 4), ElementsAre(2, 2, 2, 0, 0));

    chooseBrush(1);
    game().press(KeyCode::CONTROL);
    game().drag(onTile(1, 9), onTile(6, 9), 5);
    game().release(KeyCode::CONTROL);
    // With CONTROL the drag picks the 2 at (1, 9), and the 0s crossed after it do not replace it.
    EXPECT_EQ(Editor::tile, 2);

    click("Area");
    click(onTile(4, 9));
    EXPECT_EQ(Editor::SELF->selector, nullptr);
    // The click closed the pop-up and went no further, or (4, 9) would now be 2.
    EXPECT_THAT(tiles(9, 0, 4), ElementsAre(2, 2, 2, 0, 0));

    // A pop-up that does not use the key leaves it to the room.
    click("Area");
    game().key(KeyCode::U);
    EXPECT_NE(Editor::SELF->selector, nullptr);
    // The key fills the map with the picked 2, not with the 1 chosen before it.
    EXPECT_THAT(Editor::room->map, Each(2));
}

TEST_F(Rooms, TheGridMakesMovesChoosesAndDeletesRooms) {
    openRoom();
    click(Point{8, 8});
    click(Point{10, 134});
    game().key(KeyCode::ESCAPE);
    click(onCell(2, 1));
    const auto made = Editor::area->getRoomAt(2, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->tileset, 6);

    game().drag(onCell(2, 1), onCell(5, 4), 3);
    // Let go off the grid, the room neither moves nor goes away.
    game().drag(onCell(5, 4), BACKGROUND, 3);
    EXPECT_EQ(Editor::area->getRoomAt(5, 4), made);
    EXPECT_THAT(Editor::area->rooms, SizeIs(2));
    EXPECT_NE(Editor::room, made);

    // A drag of one pixel within the cell still counts as a click and opens the room.
    game().drag(onCell(5, 4), onCell(5, 4) + Point{1, 0}, 1);
    EXPECT_EQ(Editor::room, made);
    clickWith(KeyCode::DELETE, onCell(5, 4));
    EXPECT_EQ(Editor::room, nullptr);
    EXPECT_EQ(Editor::area->getRoomAt(5, 4), nullptr);
}

TEST_F(Rooms, ARenameThatWouldResizeRoomsIsRefused) {
    openRoom();
    // Answers the name that the area has after the attempt, so a refused rename gives the old one.
    // The click on the background leaves the entry before the name is read.
    const auto rename = [&](std::string_view area, std::string_view name) {
        click("Areas");
        click(area);
        click("Area");
        fill({250, 162}, name);
        click(BACKGROUND);
        return Editor::area->name;
    };
    EXPECT_EQ(rename("BATTLEBGS", "Backdrops"), "BATTLEBGS");
    EXPECT_TRUE(heard("error"));
    EXPECT_EQ(rename("Meadow", "BATTLEBGS"), "Meadow");
    EXPECT_EQ(rename("Meadow", "Lawn"), "Lawn");

    click("Areas");
    click("(add new)");
    click("Areas");
    // The new area may take the name that Meadow was refused, although another area still has it,
    // so a duplicate name alone is no ground for refusal.
    EXPECT_EQ(rename("AREA", "BATTLEBGS"), "BATTLEBGS");
}

TEST_F(Rooms, EvenAnEntryOfOneLineTakesLineBreaks) {
    openRoom();
    click("Room");
    fill({270, 105}, "Glade");
    // ENTER does not end the entry: it adds a line break, and the typing goes on after it.
    game().key(KeyCode::ENTER);
    game().type("East");
    click(BACKGROUND);
    EXPECT_EQ(Editor::room->name, "Glade\nEast");
}

TEST_F(Rooms, ThingsArePlacedCopiedTurnedAndThrownAway) {
    openRoom();
    auto& things = Editor::room->things;
    click("Objects");
    // Grabbed by the hair, 18 pixels above the tile that he stands on.
    play("down 0 18 88\nmove 0 244 174\nwait 1\nkey LEFT\nup 0 244 174");
    ASSERT_THAT(things, SizeIs(2));
    EXPECT_EQ(things[1]->coords, (Tile{10, 11}));
    // LEFT turned him while he was still held. The cast is unchecked and relies on the palette
    // having given an NPC.
    EXPECT_EQ(static_cast<NPC&>(*things[1]).dir, Facing::W);

    game().press(KeyCode::SHIFT);
    game().drag(onTile(3, 3), onTile(-2, 5), 2);
    click("Objects");
    game().drag(utility(6), onTile(20, 5), 2);
    game().release(KeyCode::SHIFT);
    // With SHIFT the thing at (3, 3) stays and a copy lands at (-2, 5), outside the map. The
    // fourth thing comes from the palette's utilities.
    ASSERT_THAT(things, SizeIs(4));
    EXPECT_EQ(things[0]->coords, (Tile{3, 3}));
    EXPECT_EQ(things[2]->coords, (Tile{-2, 5}));

    // Letting go over a button of the top bar does not press it.
    game().drag(onTile(20, 5), {30, 8}, 2);
    EXPECT_THAT(things, SizeIs(3));
    EXPECT_EQ(Editor::SELF->selector, nullptr);

    click(Point{8, 8});
    game().drag({178, 212}, onTile(8, 8), 2);
    EXPECT_EQ(things.back()->name, "Palm Tree");
    EXPECT_EQ(things.back()->coords, (Tile{8, 8}));
    EXPECT_THAT(Editor::room->map, Each(0));

    // Half a tile above the feet rounds to the tile itself.
    click("Objects");
    play("down 0 18 98\nmove 0 244 174\nwait 1\nup 0 244 174");
    // Gripped at 98 and not 88 but let go at the same point, he hangs 10 pixels higher than the
    // first figure and lands on row 10, not 11.
    EXPECT_THAT(Editor::room->findAllAt<NPC>({10, 10}), SizeIs(1));
}

TEST_F(Rooms, ThePalettesHeadingsStandTwentyFourAboveTheirThingsAndBeneathThem) {
    openRoom();
    click("Objects");
    ASSERT_TRUE(Editor::SELF->selector);
    // Drawn bottom first: each group's heading, then its things, so that a press on a head that reaches the heading
    // takes the figure.
    std::vector<std::string> drawn;
    std::vector<std::string> expected;
    std::vector<double> tops;
    std::vector<double> expectedTops;
    // The palette hangs from y 16. A heading stands at 10 and each next one a row of 32 below the last row of things.
    double top = 16 + 10;
    for (const Cast::Group& group : Cast::OBJECTS) {
        expected.emplace_back(group.heading);
        expected.insert(expected.end(), group.things.size(), "thing");
        expectedTops.push_back(top);
        // The bracketed division drops its remainder: after a group of 5 the next heading is 24 +
        // 0 + 32 = 56 lower, after one of 14 it is 24 + 32 + 32 = 88.
        top += 24 + 32.0 * (std::ssize(group.things) / 13) + 32;
    }
    for (const auto& node : Editor::SELF->selector->children()) {
        if (const auto* label = dynamic_cast<Label*>(node.get())) {
            drawn.push_back(label->text());
            tops.push_back(label->screenBounds().y);
        } else if (dynamic_cast<FieldObject*>(node.get())) {
            drawn.emplace_back("thing");
        }
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(tops, expectedTops);
}

/// Screens on which the palette's usual layout would reach below the screen or over "Auto Terrain", and the one of the
/// other tests, on which it fits.
class PaletteOnScreen : public Rooms, public WithParamInterface<Tile> {};

INSTANTIATE_TEST_SUITE_P(Screens, PaletteOnScreen,
                         Values(Tile{800, 480}, Tile{1334, 750}, Tile{1920, 1080}, Tile{1280, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_P(PaletteOnScreen, EveryThingAndHeadingLiesOnTheScreenAboveAutoTerrainAndEveryThingCanBeTaken) {
    options.width = GetParam().x;
    options.height = GetParam().y;
    openRoom();
    ASSERT_TRUE(Editor::room);
    const auto autoTerrain = game().findLabel("Auto Terrain");
    ASSERT_TRUE(autoTerrain);
    const Rect button = autoTerrain->parent()->screenBounds();
    const auto clear = [&](const Rect& box) {
        return box.x >= 0 && box.y >= 0 && box.right() <= Screen::W && box.bottom() <= Screen::H &&
               box.intersected(button).empty();
    };

    click("Objects");
    ASSERT_TRUE(Editor::SELF->selector);
    int count = 0;
    for (const auto& node : Editor::SELF->selector->children()) {
        const Rect box = node->screenBounds();
        if (const auto* label = dynamic_cast<Label*>(node.get())) {
            EXPECT_TRUE(clear(box)) << label->text();
        } else if (dynamic_cast<FieldObject*>(node.get())) {
            EXPECT_TRUE(clear(box)) << "thing " << count;
            ++count;
        }
    }
    int expected = 0;
    for (const Cast::Group& group : Cast::OBJECTS) {
        expected += static_cast<int>(group.things.size());
    }
    ASSERT_EQ(count, expected);

    // A press in the middle of each takes it from the palette into the room.
    for (int n = 0; n < count; ++n) {
        // A press that takes a thing closes the palette, so it has to be opened again for the next
        // one.
        if (!Editor::SELF->selector) {
            click("Objects");
        }
        // Keeps hold of the thing after the palette in which it was found has closed.
        std::shared_ptr<FieldObject> thing;
        int seen = 0;
        for (const auto& node : Editor::SELF->selector->children()) {
            // The && stops at a null candidate before the counter goes up, so headings do not
            // shift the numbering.
            if (auto candidate = std::dynamic_pointer_cast<FieldObject>(node); candidate && seen++ == n) {
                thing = candidate;
            }
        }
        ASSERT_TRUE(thing);
        const Point middle = thing->screenBounds().centre();
        game().down(0, middle);
        EXPECT_EQ(Editor::SELF->selector, nullptr) << "thing " << n;
        // Checked before the release: the thing belongs to the room from the press on, not from
        // the drop.
        EXPECT_EQ(thing->room, Editor::room.get()) << "thing " << n;
        game().up(0, middle);
    }
}

TEST_F(Rooms, ThePropertyBoxEditsWhatEachKindHas) {
    openRoom(R"(<things><1><2><NPC id="n" X="2" Y="16" type="enki" elem="5" conv="gone"/>
        <Loot id="l" X="5" Y="16" item="LEAFISH" amount="6"/></2></1></things>)");
    const auto person = Editor::room->find<NPC>("n");
    const auto chest = Editor::room->find<Loot>("l");

    clickWith(KeyCode::CONTROL, onTile(2, 16));
    fill({280, 152}, "Dad");
    fill({300, 200}, "CHAT 1\nCHAT 2");
    game().key(KeyCode::ESCAPE);
    ASSERT_NE(Editor::SELF->selector, nullptr) << "an entry has the keyboard";
    click(Point{232, 152});
    click("Dancing");
    clickWith(KeyCode::SHIFT, "...");
    EXPECT_EQ(person->name, "Dad");
    EXPECT_EQ(person->appears, "CHAT 1\nCHAT 2");
    EXPECT_EQ(person->elem, 0);
    EXPECT_EQ(person->roaming, NPC::Roaming::Wandering);
    EXPECT_EQ(person->conv, "");

    clickWith(KeyCode::CONTROL, onTile(5, 16));
    // While the person's box is open, the first CONTROL click only closes it; the second opens the
    // chest's.
    EXPECT_EQ(Editor::SELF->selector, nullptr);
    clickWith(KeyCode::CONTROL, onTile(5, 16));
    fill({250, 152}, "MONSTER");
    fill({350, 152}, "many");
    click(BACKGROUND);
    EXPECT_EQ(chest->item, "MONSTER");
    // Text that is no number gives 0 and does not keep the old 6.
    EXPECT_EQ(chest->amount, 0);
    EXPECT_EQ(chest->id, "l");
}

} // namespace

} // namespace nl
