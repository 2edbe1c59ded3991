/*
 * Tests skeleton animation on a small puppet described in JSON: its events, poses, skins,
 * cross-fades and the refusal of broken files. The fixture puts the puppet on the stage, and run
 * steps the stage frame by frame while a callback notes each event with its frame number. Times in
 * the data are seconds, and a step is a sixtieth of one, so 0.25 seconds are 15 frames. Bone
 * positions and the puppet's width tell which pose and image are in effect.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/display/Atlas.h"
#include "platform/xml/Xml.h"
#include "tests/platform/StageTest.h"

namespace nl {
namespace {

// At rest the arm is at x 10 and the hand at x 20, since each bone's offset counts from its
// parent.
constexpr std::string_view PUPPET = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}, {"name": "hand", "parent": "arm", "x": 10}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"image": "small"}}}, "grand": {"body": {"body": {"image": "large"}}}},
  "animations": {
    "idle": {"duration": 1},
    "far": {"duration": 1, "bones": {"arm": {"translate": [[0, 60, 0]]}}},
    "back": {"duration": 1, "bones": {"arm": {"scale": [[0, -1, 1]]}}},
    "wave": {"duration": 0.5, "bones": {"arm": {"rotate": [[0, 0], [0.5, 90]]}},
             "slots": {"body": {"attachment": [[0, "body"], [0.25, null]]}},
             "events": [[0, "start"], [0.25, "half"], [0.5, "end"]]}
  }
})";

SkeletonData read(std::string_view json) {
    // The two images differ in width, 2 and 8, so that the puppet's width shows which one it
    // wears.
    const Atlas atlas(parseXml(R"(<TextureAtlas><SubTexture name="small" x="0" y="0" width="2" height="2"/>
                                  <SubTexture name="large" x="0" y="0" width="8" height="8"/></TextureAtlas>)"),
                      Picture::of(Bitmap(8, 8)));
    return SkeletonData::fromJson(json, atlas);
}

class Puppet : public StageTest {
protected:
    std::shared_ptr<Skeleton> puppet = root().make<Skeleton>(std::make_shared<SkeletonData>(read(PUPPET)));
    std::vector<std::string> events;
    int frame = 0;

    Puppet() {
        puppet->onEvent = [this](const std::string& name) { events.push_back(name + std::to_string(frame)); };
    }

    void run(int frames) {
        for (const int last = frame + frames; frame < last;) {
            // Counted before the step, so events of the first step carry the number 1.
            ++frame;
            stage.step();
        }
    }
};

TEST_F(Puppet, RaisesEachEventOnItsFrameOnceAPass) {
    puppet->play("wave", true);
    run(45);
    puppet->play("wave", false);
    run(90);
    EXPECT_THAT(events,
                testing::ElementsAre("start1", "half15", "end30", "start30", "half45", "start46", "half60", "end75"));
}

TEST_F(Puppet, HoldsItsLastPoseAndWearsItsSkin) {
    EXPECT_EQ(puppet->width(), 2);
    puppet->setSkin("grand");
    EXPECT_EQ(puppet->width(), 8);

    puppet->play("wave", false);
    run(40);
    // The arm stays at x 10 and is turned by 90 degrees, which swings the hand's offset from (10,
    // 0) to (0, 10).
    EXPECT_NEAR(puppet->bonePosition("hand").x, 10, 1e-9);
    EXPECT_NEAR(puppet->bonePosition("hand").y, 10, 1e-9);
    // The body's attachment became null at 0.25 seconds, and the held pose keeps it so.
    EXPECT_EQ(puppet->width(), 0);
}

TEST_F(Puppet, CrossFadesAndStandsStillOffTheStage) {
    puppet->play("idle", true);
    puppet->play("far", true, 0.2);
    // Six frames are half of the fade's 0.2 seconds, so the arm is midway between 10 and 70.
    run(6);
    EXPECT_NEAR(puppet->bonePosition("arm").x, 40, 1e-6);

    puppet->removeFromParent();
    run(20);
    EXPECT_NEAR(puppet->bonePosition("arm").x, 40, 1e-6);

    root().add(puppet);
    // One frame more than the six that the fade still needs, after which the position is exact.
    run(7);
    EXPECT_EQ(puppet->bonePosition("arm").x, 70);
}

TEST_F(Puppet, IsMirroredAtOnceInACrossFade) {
    puppet->play("idle", true);
    puppet->play("back", true, 0.2);
    run(6);
    // Blending the scale from 1 to -1 would give 0 here and leave the hand on the arm at 10.
    // Mirrored at once, it is at 10 - 10.
    EXPECT_NEAR(puppet->bonePosition("hand").x, 0, 1e-6);
}

// The cases are, in order, a ring of parents, a missing bone, a missing image, a time that runs
// backwards, an unknown easing and a key without its values.
TEST(SkeletonFile, RefusesWhatLeadsNowhere) {
    for (const auto& [sound, broken] : {std::pair{R"("parent": "root")", R"("parent": "hand")"},
                                        {R"("bone": "root")", R"("bone": "tail")"},
                                        {R"("small")", R"("tiny")"},
                                        {"[0.5, 90]", "[-1, 90]"},
                                        {"[0.5, 90]", R"([0.5, 90, "bounce"])"},
                                        {"[0, 60, 0]", "[0]"}}) {
        std::string json(PUPPET);
        // Stands outside the expectation: if the sound text were not found, replace would throw
        // here and fail the test instead of passing for a refusal.
        json.replace(json.find(sound), std::string_view(sound).size(), broken);
        EXPECT_ANY_THROW(read(json)) << broken;
    }
}

} // namespace
} // namespace nl
