/*
 * Tests drawing by building small scenes, rendering them and comparing pixels with values worked
 * out by hand. Where pixels cannot tell, the tests ask the batch how many draw calls a scene
 * takes, or the renderer which ways of drawing it has used or warmed up. Several tests cover the
 * texture pages, whose sheets may come late, be damaged or vanish before they are shown. The last
 * two step the stage without drawing, to check how long nodes live and how time advances.
 */
#include "platform/display/Clip.h"
#include "platform/display/DropShadow.h"
#include "platform/display/Quad.h"
#include "platform/display/Renderer.h"
#include "platform/display/Texture.h"
#include "platform/display/TexturePages.h"
#include "tests/platform/StageTest.h"

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace nl {
namespace {

using Display = StageTest;

Bitmap plain(Rgb colour, int width = 8, int height = 8) {
    return {width, height, Pixel::opaque(colour)};
}

TEST_F(Display, TintsFadesAndScreenBlends) {
    root().make<Quad>(0, 0, 64, 32, 0x804000);
    root().make<Image>(Picture::of(plain(0xFF8040)), 0, 0, 0x80FF00);
    root().make<Image>(Picture::of(plain(0x0000FF)), 8, 0)->setAlpha(0.5);
    const auto glow = root().make<Container>(16, 0);
    glow->blend = Blend::Screen;
    glow->make<Image>(Picture::of(plain(0x808080)));

    // The tint multiplies each channel: FF by 80 gives 80, 80 by FF gives 80, and 40 by 00 gives
    // 00.
    EXPECT_THAT(shownAt(4, 4), IsAbout(0x808000));
    // Half of the blue over half of the 0x804000 behind it: 40, 20 and 80.
    EXPECT_THAT(shownAt(12, 4), IsAbout(0x402080));
    // Screen blending adds both channels and takes off their product: 80 and 80 give 80 + 80 - 40
    // = C0, 40 and 80 give A0, 00 and 80 give 80.
    EXPECT_THAT(shownAt(20, 4), IsAbout(0xC0A080));
}

TEST_F(Display, ClipsAndHitsInsideScaledMirroredParents) {
    const auto parent = root().make<Container>(40, 0);
    parent->scaleX = -2;
    const auto clipped = parent->make<Container>();
    // The parent maps x to 40 - 2x, so the clip's 5 to 10 lands on 30 down to 20. Pixels 20 to 29
    // are inside, and 19 and 30 are the first ones out.
    clipped->clipRect = Rect{5, 0, 5, 10};
    const auto quad = clipped->make<Quad>(0, 0, 20, 20, WHITE);

    // The second round repeats the checks on the flattened parent, which must show and hit just
    // the same.
    for (const bool flattened : {false, true}) {
        if (flattened) {
            parent->flatten();
        }
        for (const auto& [x, y, inside] :
             {std::tuple{19, 5, false}, {20, 5, true}, {29, 9, true}, {30, 5, false}, {25, 10, false}}) {
            EXPECT_EQ(shownAt(x, y) == WHITE, inside) << x << ", " << y;
            // Asks at the centre of the pixel, so that no point lies on an edge of the clip.
            EXPECT_EQ(parent->hits({x + 0.5, y + 0.5}), inside) << x << ", " << y;
        }
    }
    EXPECT_EQ(clipped->screenBounds(), (Rect{20, 0, 10, 10}));
}

TEST_F(Display, SmoothsOnlyOnRequestAndNeverShowsANeighbour) {
    Bitmap sheet = plain(0xFF0000, 4, 1);
    sheet.at(1, 0) = Pixel::opaque(0x000000);
    sheet.at(2, 0) = Pixel::opaque(WHITE);
    // The part holds the black and the white texel, with a red one on either side in the sheet.
    // Any red that seeps in makes the red channel differ from the green.
    const Picture pair = Picture::of(sheet).part({1, 0, 2, 1});
    for (const bool smooth : {false, true}) {
        const auto image = root().make<Image>(pair, 0.5, smooth ? 16 : 0);
        image->setScale(16);
        image->smooth = smooth;
    }

    const Bitmap shown = stage.captureScreen();
    for (int x = 1; x <= 32; ++x) {
        EXPECT_EQ(shown.at(x, 8).rgb(), x <= 16 ? 0 : WHITE) << x;
        EXPECT_EQ(shown.at(x, 24).r, shown.at(x, 24).g) << x;
    }
    // Placed at 0.5 and 16 times as large, the two texels meet at 16.5, the centre of pixel 16.
    // Smoothing therefore gives the middle between 0 and 255 there.
    EXPECT_NEAR(shown.at(16, 24).r, 128, 12);
}

TEST_F(Display, SheetsAndQuadsShareOneDrawCallAndSurviveALostDevice) {
    TexturePages pages;
    const Picture red = pages.add(plain(0xFF0000).toPng());
    const Picture green = pages.add(plain(0x00FF00, 100, 3).toPng());
    root().make<Image>(red);
    root().make<Quad>(8, 0, 8, 8, 0x0000FF);
    root().make<Image>(green, 16, 0);
    const Bitmap before = stage.captureScreen();

    // Two sheets and a plain quad, yet a single batch: the quad must not force a change of texture
    // between them.
    EXPECT_EQ(stage.batch().batches().size(), 1U);
    EXPECT_EQ(before.at(4, 1).rgb(), 0xFF0000U);
    EXPECT_EQ(before.at(12, 1).rgb(), 0x0000FFU);
    EXPECT_EQ(before.at(20, 1).rgb(), 0x00FF00U);

    // Stands for losing the device: what was on the GPU is gone and has to be built again from
    // what the program keeps.
    window.renderer().forgetTextures();
    EXPECT_TRUE(stage.captureScreen() == before);
}

TEST_F(Display, DrawsPlainQuadsAndTexturesOfEverySizeInTheSameFewWays) {
    using Way = Renderer::Way;
    // Sides of 8 are powers of two and sides of 3 are not; a width of 0 stands for a plain quad.
    // The size does not enter the expected ways, so 2 targets, 2 smoothings and 2 blends make 8 in
    // all.
    const std::vector<std::tuple<int, int, bool, Blend>> sprites{
        {8, 8, false, Blend::Normal}, {8, 3, true, Blend::Normal},  {3, 8, false, Blend::Screen},
        {3, 3, true, Blend::Screen},  {0, 0, false, Blend::Normal}, {0, 0, false, Blend::Screen}};
    std::set<Way> expected;
    for (const bool offscreen : {false, true}) {
        for (const auto& [width, height, smooth, blend] : sprites) {
            expected.insert({.offscreen = offscreen, .smooth = smooth, .blend = blend});
        }
    }
    for (const auto& [width, height, smooth, blend] : sprites) {
        const auto layer = root().make<Container>();
        layer->blend = blend;
        if (width == 0) {
            layer->make<Quad>(0, 0, 4, 4, WHITE);
        } else {
            layer->make<Image>(Picture::of(plain(WHITE, width, height)))->smooth = smooth;
        }
    }
    // present() draws to the window and captureScreen() offscreen, which together cover both
    // targets.
    stage.present();
    stage.captureScreen();

    EXPECT_THAT(window.renderer().waysDrawn(), testing::ElementsAreArray(expected));
    EXPECT_THAT(Way::all(), testing::IsSupersetOf(expected));
}

TEST(TextureOnGpu, GainsATexelOnASideOfAPowerOfTwoOnlyWhereTheGpuHoldsIt) {
    const int before = Texture::largestSideOnGpu();
    Texture::limitSidesOnGpu(2048);
    // Under a limit of 2048, a side of 1024 grows to 1025, but 2048 has no room for one more and
    // stays. Sides that are no power of two are left alone.
    const std::vector<std::pair<int, int>> sides{{3, 3}, {1024, 1025}, {1500, 1500}, {2048, 2048}};
    for (const auto& [side, onGpu] : sides) {
        Texture texture;
        texture.width = side;
        texture.height = 7;
        EXPECT_EQ(texture.widthOnGpu(), onGpu) << side;
    }
    // The limit is shared by all textures, so it is put back for the tests that follow.
    Texture::limitSidesOnGpu(before);
}

TEST_F(Display, WarmsUpEveryWayOfDrawingOneAFrameFromTheNextAndAgainOnANewDevice) {
    root().make<Quad>(0, 0, 64, 32, 0x804000);
    root().make<Image>(Picture::of(plain(0xFF8040, 5, 3)), 2, 2);
    const Renderer& renderer = window.renderer();
    const std::vector<Renderer::Way> all = Renderer::Way::all();

    stage.warmUpDrawing();
    stage.present();
    // The frame right after the request still warms up nothing; from the next one on, each frame
    // takes one way.
    EXPECT_TRUE(renderer.waysWarmedUp().empty());
    for (std::size_t frame = 0; frame < all.size(); ++frame) {
        EXPECT_TRUE(renderer.warmingUp()) << frame;
        stage.present();
    }
    EXPECT_FALSE(renderer.warmingUp());
    EXPECT_THAT(renderer.waysWarmedUp(), testing::UnorderedElementsAreArray(all));
    // Warming up must leave no trace in the picture.
    EXPECT_EQ(shownAt(3, 3), 0xFF8040U);

    window.renderer().forgetTextures();
    // Losing the textures starts the warming up anew, without another request.
    EXPECT_TRUE(renderer.warmingUp());
    EXPECT_TRUE(renderer.waysWarmedUp().empty());
}

TEST_F(Display, ASheetShowsWhetherItCameBeforeItsPageWasFirstDrawnOrAfter) {
    TexturePages pages;
    const auto image = root().make<Image>(pages.add(plain(0xFF0000).toPng()));
    const Picture unseen = pages.add(plain(0x00FF00).toPng());
    EXPECT_EQ(shownAt(1, 1), 0xFF0000U);
    image->picture = unseen;
    EXPECT_EQ(shownAt(1, 1), 0x00FF00U);
    // Added after the page was drawn, and far larger than the others. Whatever that does to the
    // textures, the earlier green sheet must still show afterwards.
    image->picture = pages.add(plain(0x0000FF, 2048, 100).toPng());
    EXPECT_EQ(shownAt(1, 1), 0x0000FFU);
    image->picture = unseen;
    EXPECT_EQ(shownAt(1, 1), 0x00FF00U);
}

TEST_F(Display, EachSetOfSheetsHasTexturesOfItsOwnNoLargerThanItsSheetsNeed) {
    TexturePages pages;
    const Picture red = pages.add(plain(0xFF0000, 20, 10).toPng(), "interface");
    const Picture green = pages.add(plain(0x00FF00, 30, 5).toPng());
    const Picture blue = pages.add(plain(0x0000FF, 10, 10).toPng(), "interface");
    // Sheets added under the same name share a texture, while those added without a name go to
    // another.
    EXPECT_EQ(red.texture, blue.texture);
    EXPECT_NE(red.texture, green.texture);
    for (const Picture& picture : {red, green}) {
        // Side by side the two interface sheets take 30 by 10, and the green one takes 30 by 5.
        EXPECT_LE(picture.texture->width, 64);
        EXPECT_LE(picture.texture->height, 16);
    }

    root().make<Image>(red);
    root().make<Image>(green, 20, 0);
    root().make<Image>(blue, 50, 0);
    // These three points are the far corners of the sheets, so a sheet cut off at its edge would
    // show: 20 + 30 - 1 = 49, and 50 + 10 - 1 = 59.
    EXPECT_EQ(shownAt(19, 9), 0xFF0000U);
    EXPECT_EQ(shownAt(49, 4), 0x00FF00U);
    EXPECT_EQ(shownAt(59, 9), 0x0000FFU);
}

TEST_F(Display, ASheetWhoseFileHasGoneOrChangedSinceItWasPlacedShowsNothing) {
    TexturePages pages;
    const std::string square = plain(0xFF0000).toPng();
    // Given a function and a size, the page reserves the place now and reads the sheet later, when
    // the file may no longer match.
    const Picture kept = pages.add([&] { return square; }, {8, 8});
    const Picture gone = pages.add([]() -> std::string { throw std::runtime_error("gone"); }, {8, 8});
    const Picture grown = pages.add([] { return plain(0x00FF00, 16, 16).toPng(); }, {8, 8});
    root().make<Image>(kept);
    root().make<Image>(gone, 8, 0);
    root().make<Image>(grown, 16, 0);
    EXPECT_EQ(shownAt(4, 4), 0xFF0000U);
    EXPECT_EQ(shownAt(12, 4), 0U);
    EXPECT_EQ(shownAt(20, 4), 0U);
    // The grown sheet is 16 wide where 8 were promised. This point lies beyond the promised 8, so
    // nothing may spill over either.
    EXPECT_EQ(shownAt(28, 4), 0U);
}

TEST_F(Display, TheSheetsOfAPageInUseAreDecodedAheadOfTheirFirstShowing) {
    using namespace std::chrono_literals;
    TexturePages pages;
    // Atomic, because the sheet is read on another thread while the test looks on.
    std::atomic<int> reads = 0;
    const std::string green = plain(0x00FF00).toPng();
    const auto image = root().make<Image>(pages.add(plain(0xFF0000).toPng()));
    const Picture later = pages.add(
        [&] {
            ++reads;
            return green;
        },
        {8, 8});
    // Another thread decodes it; a later frame uploads it.
    for (int frame = 0; frame < 200; ++frame) {
        stage.present();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(reads, 1);
    image->picture = later;
    EXPECT_EQ(shownAt(1, 1), 0x00FF00U);
    // Still one: the first showing used what had been decoded ahead and did not read the sheet
    // again.
    EXPECT_EQ(reads, 1);
}

TEST_F(Display, ASpriteSlipsUnderASmallBatchThatItDoesNotTouchButNeverUnderOneItCovers) {
    TexturePages pages;
    const Picture red = pages.add(plain(0xFF0000).toPng());
    const Picture green = pages.add(plain(0x00FF00).toPng(), "other");
    root().make<Image>(red);
    root().make<Image>(green, 8, 0);
    root().make<Image>(red, 16, 0);
    // The sets have textures of their own, so red and green cannot share a batch. The third sprite
    // spans x 16 to 24 and only borders on the green one at 8 to 16, so it joins the first batch.
    EXPECT_EQ(stage.batch().batches().size(), 2U);

    // Over the green one: drawn after it, in a batch of its own.
    root().make<Image>(red, 12, 0);
    EXPECT_EQ(stage.batch().batches().size(), 3U);
    EXPECT_EQ(shownAt(9, 4), 0x00FF00U);
    EXPECT_EQ(shownAt(13, 4), 0xFF0000U);
    EXPECT_EQ(shownAt(20, 4), 0xFF0000U);

    // A large batch is not looked through.
    root().make<Image>(green, 12, 4);
    for (int x = 0; x < 9; ++x) {
        root().make<Image>(green, x * 8, 8);
    }
    root().make<Image>(red, 0, 16);
    EXPECT_EQ(stage.batch().batches().size(), 5U);
}

TEST_F(Display, RefusesADamagedSheetLongBeforeItWouldBeDecoded) {
    const std::string whole = plain(0xFF0000).toPng();
    TexturePages pages;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // One flipped bit in any byte must be noticed. PNG guards its chunks with checksums, so
        // this takes no decoding.
        damaged[at] ^= 1;
        EXPECT_THROW(pages.add(damaged), std::runtime_error) << at;
        EXPECT_THROW(pages.add(whole.substr(0, at)), std::runtime_error) << at;
    }
}

TEST_F(Display, CastsOneEvenShadowOfOverlappingParts) {
    root().make<Quad>(0, 0, 64, 32, WHITE);
    const auto tag = root().make<Container>(4, 4);
    tag->make<Quad>(0, 0, 16, 16, 0xFF0000);
    tag->make<Quad>(0, 0, 16, 16, 0xFF0000);
    addDropShadow(stage, *tag, 12, 0, 0.5);

    EXPECT_EQ(shownAt(18, 12), 0xFF0000U);
    // White under a single half-black shadow gives 80. Had each of the two stacked quads cast its
    // own, it would be 40.
    EXPECT_THAT(shownAt(25, 12), IsAbout(0x808080));
    EXPECT_EQ(shownAt(40, 12), WHITE);
}

TEST_F(Display, RemovedNodesLastUntilTheFrameEnds) {
    // A weak pointer does not keep the node alive, so whatever holds it until the step lies in the
    // stage.
    const std::weak_ptr<Node> node = root().make<Container>();
    root().removeChildren();
    EXPECT_FALSE(node.expired());
    stage.step();
    EXPECT_TRUE(node.expired());
}

TEST_F(Display, ClipsAndTimersKeepTheFixedClock) {
    const std::vector frames{Picture::of(plain(1)), Picture::of(plain(2))};
    const auto shown = root().make<Clip>(frames, 4);
    const auto offStage = std::make_shared<Clip>(frames, 4);
    int ticks = 0;
    auto timer = stage.every(0.1, [&] { ++ticks; });

    for (int step = 1; step <= 30; ++step) {
        stage.step();
        // At 4 pictures a second, one lasts 15 steps of a sixtieth. Steps 1 to 14 show the first,
        // 15 to 29 the second, and step 30 the first again.
        EXPECT_EQ(shown->picture, frames[step / 15 % 2]) << step;
        // This clip was never put on the stage, so no step reaches it and it keeps its first
        // picture.
        EXPECT_EQ(offStage->picture, frames[0]);
        if (step == 18) {
            // Ticks come every 6 steps, at 6, 12 and 18. Dropping the handle ends the timer;
            // otherwise 24 and 30 would make it five.
            timer.reset();
        }
    }
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace nl
