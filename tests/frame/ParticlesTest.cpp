/*
 * Replaces the effects library with one small effect of known settings, then checks its text round
 * trip, the timing of its bursts, its drawing batches and its fallbacks. The expected frames and
 * positions all follow from the numbers in that one emitter, so changing a setting there means
 * working them out again.
 */
#include "code/pfx/ParticleEffect.h"
#include "platform/display/Stage.h"
#include "tests/frame/RecordingScreen.h"

namespace nl {
namespace {

// The text must keep the writer's own attribute order, spacing and number format, since the round
// trip is compared letter by letter.
constexpr std::string_view LIBRARY = R"(<pfx>
  <flames wait="80">
    <emitter name="ring" x="0" y="-2.5" f="1" s="1" range="360" angle="0" rot="180" curve="0" even="1" accel="1" delay="10" ppf="5.5" gap="4" dur="16" life="20" opacity="1" grow="0.95" change="0" gravity="0" colour="ffdd00" colour2="ff0000" blend="0.5" screen="0" fade="0.005" fadelay="0" sfx="spell_rage" spread="5 5" vel="4 4" scale="2.8 2.8" displace="0 0" spin="0 0"/>
  </flames>
</pfx>)";

class Particles : public BlankScreenTest {
protected:
    void SetUp() override {
        BlankScreenTest::SetUp();
        ParticleEffect::DATABASE = parseXml(LIBRARY);
    }
};

TEST_F(Particles, AreWrittenBackAsTheyWereRead) {
    XmlElement library("pfx");
    library.add(ParticleEffect::create("flames")->toXML());
    EXPECT_EQ(writeXml(library), LIBRARY);

    // A missing second number becomes 0, a word where a number belongs becomes 0, and 2.7 is cut
    // to 2.
    const XmlElement sparse = Emitter::fromXML(parseXml(R"(<emitter vel="5" ppf="many" dur="2.7"/>)"))->toXML();
    for (const auto& [setting, text] :
         {std::pair{"vel", "5 0"}, {"ppf", "0"}, {"dur", "2"}, {"colour", "0"}, {"spin", "0 0"}}) {
        EXPECT_EQ(sparse.attribute(setting), text);
    }
}

TEST_F(Particles, BurstOnTimeChangeColourAndEnd) {
    const auto effect = screen->add(ParticleEffect::create("flames"));
    const auto& particles = effect->emitters[0]->particles();
    std::vector<int> bursts;
    int frame = 1;
    for (; effect->parent() != nullptr; ++frame) {
        const std::size_t before = particles.size();
        Ephemeral::updateAll(*screen);
        // A ppf of 5.5 gives six particles a burst. No particle dies on a burst frame, so the
        // growth is exactly six.
        if (particles.size() == before + 6) {
            bursts.push_back(frame);
        }
        // The sound comes when the delay of 10 is over, one frame before the first particles.
        EXPECT_EQ(sounds.size(), frame >= 10 ? 1U : 0U);
        // The first burst, from frame 11, is now 10 frames old. At half its life of 20 it has
        // reached the second colour, and it has gone 5 + 10 * 4 = 45 to the left.
        if (frame == 21) {
            EXPECT_EQ(particles.front().tint, 0xFF0000U);
            EXPECT_NEAR(particles.front().position.x, -45, 1e-9);
        }
    }
    EXPECT_THAT(bursts, testing::ElementsAre(11, 15, 19, 23));
    // The last burst, at 23, lives 20 frames, so the effect leaves the screen in frame 43 and the
    // loop then adds one.
    EXPECT_EQ(frame, 44);
}

TEST_F(Particles, AreDrawnWithoutSmoothingEvenWhenScreenBlended) {
    std::string library(LIBRARY);
    library.replace(library.find("screen=\"0\""), 10, "screen=\"1\"");
    ParticleEffect::DATABASE = parseXml(library);
    screen->add(ParticleEffect::create("flames", 100, 100));
    // Twelve frames take in the burst at 11 but not the one at 15, so there are six sprites.
    for (int frame = 0; frame < 12; ++frame) {
        Ephemeral::updateAll(*screen);
    }
    const auto& batches = game().stage().batch().batches();
    const auto light = std::ranges::find(batches, Blend::Screen, &DrawList::Batch::blend);
    ASSERT_NE(light, batches.end());
    EXPECT_EQ(light->sprites, 6U);
    EXPECT_FALSE(light->smooth);
}

TEST_F(Particles, AnUnknownEffectOrTooFewEmittersDoNoHarm) {
    // A colour given as a number is kept as six lower-case digits, leading zeros included.
    EXPECT_EQ(ParticleEffect::create("flames", 0, 0, false, 0x0000FF)->emitters[0]->colour, "0000ff");
    const auto unknown = ParticleEffect::create("nothing");
    unknown->update();
    EXPECT_TRUE(unknown->discard);
    EXPECT_TRUE(logged("nothing"));
}

} // namespace
} // namespace nl
