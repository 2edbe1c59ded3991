/*
 * Builds models from character records and checks them by their animation names, by comparing
 * captured pictures, and by the tint on the skeleton after a given number of updates.
 */
#include "code/battle/Model.h"

#include "code/data/Character.h"
#include "platform/skeleton/Skeleton.h"
#include "tests/frame/RecordingScreen.h"

namespace nl {
namespace {

class Models : public BlankScreenTest {
protected:
    static StatsPtr record(std::string_view id, int variation) { return Character::find(id)->toStats(variation); }

    Bitmap lookOf(const Model& model) { return game().stage().capture(model, model.contentBounds()); }
};

TEST_F(Models, NumberTheirPosesFromZeroAndTheirFacesFromOneInTheRowOfThePuppetDrawn) {
    // Variation 2 draws the child puppet, so pose 4 is looked up in the child's row.
    const Model child(record("corvin", 2), 0, 0, false, 4);
    EXPECT_EQ(child.type, "corvin_child");
    EXPECT_EQ(child.animation(), "sit");

    const auto withFace = [&](const Model::Choice& face) {
        return lookOf(Model(record("enki", 0), 0, 0, false, 0, face));
    };
    // Face 0 looks the same as face 1, the first in the row; a name and its number give the same
    // picture.
    EXPECT_TRUE(withFace(0) == withFace(1));
    EXPECT_TRUE(withFace(4) == withFace("angry"));
    EXPECT_FALSE(withFace(4) == withFace(1));
}

TEST_F(Models, DoNotRestartWhatIsPlayingAndPulseForASecond) {
    const auto model = screen->make<Model>(record("enki", 0));
    model->animate("stepto");
    game().wait(3);
    model->animate("stepto");
    // A restart would have put the ratio back to zero.
    EXPECT_GT(model->ratio(), 0);

    model->tint(0xFF4444);
    // Green goes to 0x44 / 0xFF = 0.267 after 30 updates and is back at 1 after 60.
    for (const double green : {0.267, 1.0}) {
        for (int frame = 0; frame < 30; ++frame) {
            model->update();
        }
        EXPECT_NEAR(model->skeleton().multipliers.green, green, 0.001);
    }
}

} // namespace
} // namespace nl
