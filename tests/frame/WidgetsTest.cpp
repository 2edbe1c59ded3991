/*
 * Exercises widgets and small helpers against exact pixels, positions and frame counts. Boxes and
 * screenshots are captured into bitmaps, while lists are driven by handmade touches and gauges,
 * hearts and flashes by repeated updates. The scroll position of a list is shared between
 * instances, so a new list starts where the last one stood.
 */
#include "code/gui/widgets/Bar.h"
#include "code/gui/widgets/ColouredFlash.h"
#include "code/gui/widgets/EmotionHeart.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/gui/widgets/Screenshot.h"
#include "code/gui/widgets/SwipeArea.h"
#include "code/utils/Assets.h"
#include "code/utils/Colour.h"
#include "code/utils/Misc.h"
#include "tests/frame/RecordingScreen.h"

namespace nl {
namespace {

class Widgets : public BlankScreenTest {
protected:
    /// The rows of a box as the renderer draws them: # border, o fill, - the empty part of a gauge.
    std::vector<std::string> drawn(int borderType, double bar) {
        const RoundedBox box(0, 0, 10, 5, 0xC8C8C8, 0xFF0000, borderType, 1, bar, 0.5);
        const Bitmap pixels = game().stage().capture(box, box.contentBounds());
        std::vector<std::string> rows(pixels.height());
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const Pixel pixel = pixels.at(x, y);
                // Green alone tells the parts apart: the red border has none, the fill has 0xC8 =
                // 200, and the empty part lies between.
                rows[y] += pixel.a == 0 ? ' ' : pixel.g == 0 ? '#' : pixel.g > 150 ? 'o' : '-';
            }
        }
        return rows;
    }
};

TEST_F(Widgets, BoxesHaveCutCorners) {
    using testing::ElementsAre;
    EXPECT_THAT(drawn(1, 1), ElementsAre(" ######## ", "##oooooo##", "#oooooooo#", "##oooooo##", " ######## "));
    // Half of the eight inner pixels are filled in the middle row, and half of six in the rows
    // beside the corners.
    EXPECT_THAT(drawn(1, 0.5), ElementsAre(" ######## ", "##ooo---##", "#oooo----#", "##ooo---##", " ######## "));
    // However small, a gauge above zero shows at least one pixel.
    EXPECT_EQ(drawn(1, 0.001)[2], "#o-------#");
    EXPECT_EQ(drawn(0, 0.5)[0], " oooooooo ");
}

TEST_F(Widgets, AScreenshotHoldsTheDisplayAtLogicalSize) {
    screen->make<Quad>(0, 0, 100, 100, WHITE);
    for (const bool blurred : {false, true}) {
        // A blurred one holds fewer pixels, and is scaled up to cover the same.
        const auto shot = std::make_shared<Screenshot>(blurred);
        // Capturing through a parent lets the shot's own scale take effect, so the pixels can be
        // read at logical positions.
        const auto shown = std::make_shared<Container>();
        shown->add(shot);
        EXPECT_EQ(shot->contentBounds().width * shot->scaleX, 480);
        const Bitmap pixels = game().stage().capture(*shown, {0, 0, 480, 100});
        EXPECT_EQ(pixels.at(50, 50).rgb(), WHITE);
        // The white ends at x = 100. Blurring spreads it past 102 but not as far as 110.
        EXPECT_EQ(pixels.at(102, 50).r > 0, blurred);
        EXPECT_EQ(pixels.at(110, 50).r, 0);
    }
}

TEST_F(Widgets, AListScrollsCoastsAndIsFoundWhereItWas) {
    const auto makeList = [this] {
        auto list = screen->make<SwipeArea>(Rect{0, 20, 50, 100});
        list->content().make<Quad>(0, 0, 50, 250, WHITE);
        list->tapmap.addRegion("row", 0, 60, 50, 190);
        list->setupScrollbar();
        return list;
    };
    const auto list = makeList();
    list->touchDown({});
    // The finger moves up by 50, and the content with it.
    list->touchMoved({.position = {10, 50}, .previous = {10, 100}}, {});
    EXPECT_TRUE(list->moved);
    EXPECT_EQ(makeList()->content().y, -50);
    // A touch becomes a content position by taking off the area's top and the scroll: 30 - 20 + 50
    // = 60, the first line of the row, while 29 gives 59.
    EXPECT_EQ(list->touchedRegion({.position = {10, 30}}), "row");
    EXPECT_EQ(list->touchedRegion({.position = {10, 29}}), std::nullopt);
    // The area covers 20 up to but not including 120, so this touch misses although the row
    // reaches further down.
    EXPECT_EQ(list->touchedRegion({.position = {10, 120}}), std::nullopt);

    list->touchUp({});
    for (int frame = 0; frame < 100; ++frame) {
        list->update();
    }
    // The end of 250 of content meets the bottom of a window of 100 at -150; coasting comes to
    // rest 3 beyond that.
    EXPECT_EQ(SwipeArea::contY, -153);
}

TEST_F(Widgets, AListFollowsADragOfLessThanAPixelAtATime) {
    const auto list = screen->make<SwipeArea>(Rect{0, 0, 50, 100});
    list->content().make<Quad>(0, 0, 50, 250, WHITE);
    list->setupScrollbar();
    list->touchDown({});
    // Eighty moves of a quarter pixel must add up to 20. Rounding each one would lose them all,
    // and quarters are exact in binary, so the sum can be compared exactly.
    for (double y = 90; y > 70; y -= 0.25) {
        list->touchMoved({.position = {10, y - 0.25}, .previous = {10, y}}, {});
    }
    EXPECT_EQ(list->content().y, -20);
    EXPECT_TRUE(list->moved);
}

TEST_F(Widgets, GaugesHeartsAndFlashesKeepTheirPace) {
    Bar bar(0, 0, 50, 0, 250, Bar::Kind::Rapport);
    EXPECT_EQ(bar.width(), 0);
    int steps = 0;
    while (bar.update(250, 250)) {
        ++steps;
    }
    EXPECT_EQ(steps, 30 + 24 + 28);
    EXPECT_TRUE(bar.full);

    EmotionHeart heart(0, 0, 0.3);
    // The counts land on the edges of the cycle: still heart3 at frame 33, heart4 at 34, heart5 at
    // 66, and heart3 again at 67.
    for (const auto& [frames, picture] : {std::pair{33, "heart3"}, {1, "heart4"}, {32, "heart5"}, {1, "heart3"}}) {
        for (int frame = 0; frame < frames; ++frame) {
            heart.update(0.3);
        }
        EXPECT_EQ(dynamic_cast<Image&>(*heart.children()[0]).picture, Assets::guiPicture(picture)) << picture;
    }

    ColouredFlash::start(*screen, 1);
    game().wait(10);
    ColouredFlash::start(*screen, 2);
    // The second flash runs its own 30 frames from its start, and at 29 it is the only child left.
    game().wait(29);
    EXPECT_EQ(screen->children().size(), 1U);
    game().wait(1);
    EXPECT_TRUE(screen->children().empty());
}

TEST(TapMap, PrefersAnyRegionToTheDummy) {
    TapMap map;
    map.addRegion("back", 0, 0, 10, 10);
    map.addRegion(TapMap::DUMMY, 0, 0, 20, 20);
    // The dummy was added later and covers this point too, yet the named region wins. Right edges
    // are exclusive, so x = 10 falls to the dummy.
    EXPECT_EQ(map.touchedRegion({0, 0}), "back");
    EXPECT_EQ(map.touchedRegion({10, 0}), "dummy");
}

TEST(Colour, RoundsAsTheLookExpects) {
    // Red would be 213 * 1.2 = 255.6 and stops at 255.
    EXPECT_EQ(Colour::alter(0xD5B598, 1.2), 0xFFD9B5U);
    EXPECT_EQ(Colour::alter(0xD5B598, 0.7), 0x967F6AU);
    EXPECT_EQ(Colour::alter(0xD5B598, 0.3), 0x40372EU);
    EXPECT_EQ(Colour::blendedTone({0, WHITE}, 0.5), 0x7F7F7FU);
    // A ratio above 1 is held at the second colour.
    EXPECT_EQ(Colour::blendedTone({0, WHITE}, 2), WHITE);
    EXPECT_EQ(Colour::multiply(0x808080, 0x808080), 0x404040U);
}

TEST(Misc, IdsNeverRepeatAndTimesReadWell) {
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(ids.insert(Misc::newID()).first->size(), 13U);
    }
    EXPECT_EQ(ids.size(), 1000U);
    EXPECT_EQ(Misc::secondsToTime(3725, true), "1:02:05");
    EXPECT_EQ(Misc::secondsToTime(360000), "100:00");
    // With wrapping on, a value past the top goes to the lower bound, however far past it is.
    EXPECT_EQ(Misc::bounds(7, 0, 5, true), 0);
}

} // namespace
} // namespace nl
