/*
 * Counts draw calls, live nodes, live textures and the renderer's ways of drawing while the
 * shipped story is played, and holds them to fixed limits. Scenes brings the game to a room,
 * battle or menu, while a hook in place of the usual frame looks at the stage after each step.
 * Several tests also check that the costly thing really took place, since a limit is easily kept
 * by a scene in which nothing happens.
 */
#include "code/Game.h"
#include "code/data/world/Room.h"
#include "code/field/Field.h"
#include "code/gui/screens/TitleScreen.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"
#include "platform/display/Renderer.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Window.h"
#include "tests/support/GameTest.h"
#include "tools/bench/Scenes.h"

#include <set>

namespace nl {
namespace {

/// The side of the game's speed that can be counted exactly, in the shipped story. The rest is nightloom-bench's.
class LimitsTest : public GameTest {
protected:
    LimitsTest() { useShippedStory(); }

    Scenes scenes() { return Scenes(game()); }

    std::size_t mostDrawCallsDuring(const std::function<void()>& scene) {
        constexpr int LOOK_EVERY = 5;
        std::size_t most = 0;
        // The hook takes the place of the frame, so it has to step the stage itself or the game
        // would stand still. It looks at every fifth frame, so a peak that lasts less than that
        // can be missed.
        game().runFrame = [&](Stage& stage) {
            stage.step();
            if (game().framesRun() % LOOK_EVERY == 0) {
                most = std::max(most, stage.batch().batches().size());
            }
        };
        scene();
        // The hook refers to locals of this method and must be gone before they are.
        game().runFrame = nullptr;
        return most;
    }
};

/// Remembers everything that was ever shown, without keeping it alive.
class Census {
public:
    // Needs the stage after its step, when the batches of that frame are there to be read. Batches
    // without a texture are skipped.
    void take(Stage& stage) {
        countNodes(stage.root());
        for (const DrawList::Batch& batch : stage.batch().batches()) {
            if (batch.texture != nullptr) {
                textures_.insert(batch.texture->weak_from_this());
            }
        }
    }

    std::ptrdiff_t liveNodes() const { return living(nodes_); }
    std::ptrdiff_t liveTextures() const { return living(textures_); }

private:
    using Seen = std::set<std::weak_ptr<const void>, std::owner_less<>>;

    // owner_less compares ownership and not addresses, so an entry keeps its place in the set
    // after its object has died, and a new object at a reused address counts as a new one.
    static std::ptrdiff_t living(const Seen& seen) {
        return std::ranges::count_if(seen, [](const auto& one) { return !one.expired(); });
    }

    // Goes down through nested containers. The container it starts from is not counted itself.
    void countNodes(const Container& container) {
        for (const auto& child : container.children()) {
            nodes_.insert(child);
            if (const Container* inner = child->asContainer()) {
                countNodes(*inner);
            }
        }
    }

    Seen nodes_;
    Seen textures_;
};

TEST_F(LimitsTest, AWholeRoomOfTilesIsOneDrawCall) {
    scenes().visit({.episode = 1});
    for (const auto& room : Scenes::walkableRooms()) {
        // A fresh list for each room, so that the count belongs to that room alone.
        DrawList tiles;
        tiles.reset({0, 0, Screen::TILES_X * Screen::TILESIZE, Screen::TILES_Y * Screen::TILESIZE});
        room->draw(true)->render(tiles, {});
        EXPECT_EQ(tiles.batches().size(), 1) << room->name;
    }
}

TEST_F(LimitsTest, RoomsKeepToTheirDrawCallsEvenAtTheHeightOfAWave) {
    const std::vector<Scenes::Site> sites = scenes().survey();
    for (const Scenes::Site& site : sites) {
        EXPECT_LE(site.drawCalls, Scenes::ROOM_DRAW_CALLS) << site.name << " in episode " << site.episode;
    }

    const Scenes::Site& haunted = Scenes::firstHaunted(sites);
    scenes().visit(haunted);
    const std::size_t most = mostDrawCallsDuring([this] { scenes().pace(); });
    // The survey's own count for this site is the measure: only something drawn in addition, such
    // as a vortex, can push the peak above it.
    EXPECT_GT(most, haunted.drawCalls) << "no vortex came";
    EXPECT_LE(most, Scenes::ROOM_DRAW_CALLS);
}

TEST_F(LimitsTest, FourAgainstFourKeepToTheirDrawCallsUnderEverySpell) {
    scenes().visit(Scenes::firstHaunted(scenes().survey()));
    Scenes::startBattle();
    EXPECT_LE(mostDrawCallsDuring([this] { scenes().castEverySpell(); }), Scenes::BATTLE_DRAW_CALLS);
    // Shows that spells were really cast, without which the limit above would say little.
    EXPECT_TRUE(logged("uses Incendiary"));
}

TEST_F(LimitsTest, SwitchingScreensLeavesNoNodesOrTexturesBehind) {
    scenes().visit(Scenes::firstHaunted(scenes().survey()));
    Census census;
    std::set<std::string> screens;
    game().runFrame = [&](Stage& stage) {
        stage.step();
        census.take(stage);
        screens.insert(Driver::screenName());
    };
    // The first 12 switches let everything that is created once and kept come into being. From
    // then on the counts must stand still: one node left behind per switch would make them 60
    // higher after the second run.
    scenes().switchScreens(12);
    const auto nodes = census.liveNodes();
    const auto textures = census.liveTextures();

    scenes().switchScreens(60);
    EXPECT_EQ(census.liveNodes(), nodes);
    EXPECT_EQ(census.liveTextures(), textures);
    // The set is sorted, so the names are expected in alphabetical order. They prove that the
    // switching passed through all four screens.
    EXPECT_THAT(screens, testing::ElementsAre("Battle", "Field", "Menu", "TitleScreen"));
}

TEST_F(LimitsTest, EveryWayThatRoomsBattlesAndTheMenuDrawIsWarmedUpWhileTheFirstTitleFadesIn) {
    // Unlike the other hooks this one also presents, so that the frames reach the renderer whose
    // records are compared.
    game().runFrame = [](Stage& stage) {
        stage.step();
        stage.present();
    };
    const Renderer& renderer = game().stage().window().renderer();
    ASSERT_TRUE(game().waitFor(
        [] { return std::dynamic_pointer_cast<TitleScreen>(Game::SELF->panel)->fadeyBits->alpha() >= 1; }));
    EXPECT_FALSE(renderer.warmingUp());
    // Taken before any room, battle or menu is opened, so that a way first met there is missing
    // from this list and fails the test.
    const std::vector<Renderer::Way> warmed = renderer.waysWarmedUp();

    scenes().visit(Scenes::firstHaunted(scenes().survey()));
    Scenes::startBattle();
    game().wait(30);
    Scenes::leaveBattle();
    game().wait(30);
    Field::SELF->openMenu();
    game().wait(30);
    const std::vector<Renderer::Way> drawn = renderer.waysDrawn();
    // Without an offscreen way among those drawn, the comparison below would pass while leaving
    // the snapshots untested.
    EXPECT_TRUE(std::ranges::any_of(drawn, &Renderer::Way::offscreen)) << "no snapshot was taken";
    for (const Renderer::Way& way : drawn) {
        EXPECT_THAT(warmed, testing::Contains(way));
    }
}

} // namespace
} // namespace nl
