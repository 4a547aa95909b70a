/*
 * Runs the machine that bowls against a hand-driven clock and checks what it shows, plays and
 * signals. The fixture gives every face sequence a CodedClip with its own number, so a face state
 * reads back as a pair of sequence id and frame. Each test calls the machine, lets scene frames
 * pass where time matters, then reads the layers, the sounds, the tints or the recorded signals.
 * Release times are absolute clock readings in milliseconds, so the timing tests start the bowl
 * before any frame has run.
 */
#include "display/VaridovuzeAnimator.h"

#include "SceneFixture.h"

#include "art/ArtCatalogue.h"
#include "art/scene/machine/VaridovuzeMeter.h"
#include "art/scene/pitch/PitchLineLights.h"
#include "config/Constant.h"
#include "engine/display/FramePacking.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

constexpr double SCALE = 0.25;
// Frames count from 1, so an expression can be checked by its number: "frown" must read as frame 2
// whichever speed sequence is showing.
const platform::FrameLabel FACE_LABELS[] { { "straight", 1 }, { "frown", 2 }, { "surprised", 3 }, { "sinister", 4 },
    { "closed", 5 } };

// Face sequence ids: plain 1-3, blackout 4-6, closing 7-9, opening 10-12 (slow, medium, fast).
const std::map<std::string, int> FACE_IDS { { "slow", 1 }, { "medium", 2 }, { "fast", 3 }, { "blackslow", 4 },
    { "blackmedium", 5 }, { "blackfast", 6 }, { "closingslow", 7 }, { "closingmedium", 8 }, { "closingfast", 9 },
    { "openingslow", 10 }, { "openingmedium", 11 }, { "openingfast", 12 } };
constexpr int FACE_FRAMES = 5;
// One more than FACE_FRAMES, so a face on frame 6 can only be in a closing or opening sequence.
constexpr int EYE_FRAMES = 6;

class VaridovuzeAnimatorTest : public testing::Test {
protected:
    VaridovuzeAnimatorTest()
    {
        std::map<std::string, platform::TimelineClip*> faces;
        for (const auto& [name, id] : FACE_IDS) {
            // Ids 7 to 12 are the closing and opening sequences. They get six frames and no
            // labels; the expression labels exist only in ids 1 to 6.
            const bool eyeSequence = id > 6;
            faceArt.push_back(eyeSequence
                    ? std::make_unique<CodedClip>(id, EYE_FRAMES)
                    : std::make_unique<CodedClip>(id, FACE_FRAMES,
                        std::vector<platform::FrameLabel>(std::begin(FACE_LABELS), std::end(FACE_LABELS))));
            // The vector may move its unique_ptrs as it grows, but the clips themselves stay put,
            // so the raw pointers kept in the map remain valid.
            faces[name] = faceArt.back().get();
        }
        machine.face.prepareClips(faces, 30);
        machine.meter.prepareClip(clipArt("VaridovuzeMeter"), 30, SCALE, SCALE);
        machine.bulge.prepareClip(clipArt("VaridovuzeBulge"), 30, SCALE, SCALE);
        machine.funnel.prepareClip(clipArt("VaridovuzeFunnel"), 30, SCALE, SCALE);
        machine.runwayLights.prepareClip(clipArt("PitchLineLights"), 30, SCALE, SCALE);
        machine.pitchLines.init(clipArt("PitchLines"), SCALE, SCALE, packing);
        machine.varidovuze.init(clipArt("Varidovuze"), SCALE, SCALE, packing);
        // The first layer added lies lowest. runwayLights is not in the list: the machine has to
        // insert it directly above pitchLines during a bowl and take it out again, which the tests
        // read from its parent.
        for (platform::DisplayObject* layer : std::initializer_list<platform::DisplayObject*> { &machine.pitchLines,
                 &machine.bulge, &machine.varidovuze, &machine.face, &machine.funnel, &machine.meter })
            layers.addChild(*layer);
        machine.init();
        // Both callbacks are connected after init(), so a signal sent during the set-up would not
        // be counted.
        releases = machine.releaseBall.connect([this] { released.push_back(clock.getTimer()); });
        faceDone = machine.face.animationComplete.connect([this] { ++faceCompletions; });
    }

    // The art vector keeps ownership and the caller gets a reference that lasts as long as the
    // fixture. Art that is not a TimelineClip makes the cast throw std::bad_cast, so the test
    // fails during set-up.
    platform::TimelineClip& clipArt(const std::string& name)
    {
        art.push_back(art::ArtCatalogue::standard().create(name));
        return dynamic_cast<platform::TimelineClip&>(*art.back());
    }

    [[nodiscard]] std::optional<CodedFrame> face() const { return codedFrameOf(machine.face); }
    [[nodiscard]] int indexOf(const platform::DisplayObject& layer) const { return layers.getChildIndex(layer); }
    [[nodiscard]] bool runwayLightsShown() const { return machine.runwayLights.parent() == &layers; }

    SceneTicks scene;
    platform::ManualClock& clock { scene.clock };
    std::vector<std::unique_ptr<platform::DisplayObject>> art;
    std::vector<std::unique_ptr<CodedClip>> faceArt;
    engine::FramePacking packing;
    // Members are destroyed in reverse order of declaration: the connections go before the records
    // their callbacks write to, and the machine goes before the packing, the art and the scene it
    // was given.
    VaridovuzeAnimator machine { scene.fixedTick(), scene.sounds, packing };
    platform::DisplayObjectContainer layers;
    std::vector<std::int64_t> released;
    int faceCompletions { 0 };
    platform::Connection releases;
    platform::Connection faceDone;
};

// The meter's length is the start of its last frame at 30 fps.
constexpr double METER_SECONDS = (art::VaridovuzeMeter::FRAME_COUNT - 1) / 30.0;

TEST_F(VaridovuzeAnimatorTest, NormalBowlReleasesAfterTheLeadAndTheMeter)
{
    machine.bowl(true);
    EXPECT_TRUE(runwayLightsShown());
    EXPECT_EQ(indexOf(machine.runwayLights), indexOf(machine.pitchLines) + 1);
    EXPECT_TRUE(machine.runwayLights.playing);

    // A frame advances the clock by 0.01 s, so 31 frames reach 0.31 s and the next one 0.32 s. The
    // lead has to run out on exactly that 32nd frame, and the prepare sound must not come earlier.
    scene.frames(31);
    EXPECT_FALSE(machine.meter.playing);
    EXPECT_TRUE(scene.soundsPlayed().empty());
    scene.frames(1);
    EXPECT_TRUE(machine.meter.playing);
    EXPECT_TRUE(machine.bulge.playing);
    EXPECT_TRUE(machine.funnel.playing);
    EXPECT_EQ(scene.soundsPlayed(), std::vector<std::string> { "BowloPrepare" });

    scene.framesUntil([this] { return !released.empty(); });
    ASSERT_EQ(released.size(), 1u);
    const double releasedAt = released[0] / 1000.0;
    EXPECT_GE(releasedAt, VaridovuzeAnimator::TIME_TO_METER + METER_SECONDS);
    // The release can only fall on a frame, so it may come late by a step or so; 0.02 s allows two
    // steps.
    EXPECT_LT(releasedAt, VaridovuzeAnimator::TIME_TO_METER + METER_SECONDS + 0.02);
    EXPECT_EQ(scene.soundsPlayed(), (std::vector<std::string> { "BowloPrepare", "BowloRelease" }));
    // A part's picture may be held as a bitmap or as a tiled image, so both must be null before it
    // counts as showing nothing.
    for (const auto* part : { &machine.meter, &machine.bulge, &machine.funnel }) {
        EXPECT_EQ(part->bitmapData(), nullptr);
        EXPECT_EQ(part->tiledImage(), nullptr);
    }

    // The lights outlast the release and are taken out later. The count is read again afterwards
    // to show that their end does not signal a second release.
    scene.framesUntil([this] { return !runwayLightsShown(); });
    EXPECT_FALSE(runwayLightsShown());
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(VaridovuzeAnimatorTest, TheWindUpWaitsWhileTheGameIsPaused)
{
    machine.bowl(true);
    scene.ticks.pause();
    // 300 frames of 0.01 s are 3 s. The clock runs on through the pause while the wind-up stands
    // still, hence the 3 in the lower bound below.
    scene.frames(300);
    EXPECT_FALSE(machine.meter.playing);
    scene.ticks.resume();
    scene.framesUntil([this] { return !released.empty(); });
    EXPECT_GE(released.at(0) / 1000.0, 3 + VaridovuzeAnimator::TIME_TO_METER + METER_SECONDS);
}

TEST_F(VaridovuzeAnimatorTest, BowlWithoutBulgeNeverShowsIt)
{
    machine.bowl(false);
    bool bulgeSeen = false;
    // The bulge is looked at on each frame, because it is empty again by the time of the release;
    // a single check at the end would pass even if it had been shown.
    scene.framesUntil([&] {
        bulgeSeen = bulgeSeen || machine.bulge.bitmapData() != nullptr || machine.bulge.tiledImage() != nullptr;
        return !released.empty();
    });
    EXPECT_FALSE(bulgeSeen);
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(VaridovuzeAnimatorTest, ShortBowlStartsTheMeterAtOnceAndTheLightsFromShortLater)
{
    machine.bowlShort(true);
    EXPECT_TRUE(machine.meter.playing);
    EXPECT_TRUE(machine.bulge.playing);
    EXPECT_EQ(scene.soundsPlayed(), std::vector<std::string> { "BowloPrepare" });
    EXPECT_FALSE(runwayLightsShown());

    const int frames = scene.framesUntil([this] { return runwayLightsShown(); });
    EXPECT_EQ(frames, 42); // 0.417 s in steps of 0.01 s
    EXPECT_EQ(indexOf(machine.runwayLights), indexOf(machine.pitchLines) + 1);
    // Frame n starts at (n - 1) / 30 s, so the lights must begin at SHORT_FRAME and not at their
    // first frame.
    EXPECT_DOUBLE_EQ(machine.runwayLights.animationTime, (art::PitchLineLights::SHORT_FRAME - 1) / 30.0);

    scene.framesUntil([this] { return !released.empty(); });
    const double releasedAt = released.at(0) / 1000.0;
    EXPECT_GE(releasedAt, METER_SECONDS);
    // There is no lead here: the release time is the length of the meter alone, again with two
    // steps of leeway.
    EXPECT_LT(releasedAt, METER_SECONDS + 0.02);
}

TEST_F(VaridovuzeAnimatorTest, SpeedsSetTheFaceAndTheTints)
{
    struct Case {
        bool showBallSpeed;
        int speed;
        int face;
        int blackFace;
        int closing;
        platform::ColorTransform meter;
        platform::ColorTransform pitchLines;
    };
    // The random speed shares the face ids of the fast one and differs only in its tints. In the
    // last row the speed is slow but not to be shown, so ids 1, 4 and 7 and the slow tints must
    // not appear; the row expects the random look instead.
    const Case cases[] {
        { true, Constant::SPEED_RANDOM, 3, 6, 9, Constant::COLOR_TRANSFORM_BOWLO_RANDOM,
            Constant::COLOR_TRANSFORM_RANDOM },
        { true, Constant::SPEED_FAST, 3, 6, 9, Constant::COLOR_TRANSFORM_BOWLO_FAST, Constant::COLOR_TRANSFORM_FAST },
        { true, Constant::SPEED_MEDIUM, 2, 5, 8, Constant::COLOR_TRANSFORM_BOWLO_MEDIUM,
            Constant::COLOR_TRANSFORM_MEDIUM },
        { true, Constant::SPEED_SLOW, 1, 4, 7, Constant::COLOR_TRANSFORM_BOWLO_SLOW, Constant::COLOR_TRANSFORM_SLOW },
        { false, Constant::SPEED_SLOW, 3, 6, 9, Constant::COLOR_TRANSFORM_BOWLO_RANDOM,
            Constant::COLOR_TRANSFORM_RANDOM },
    };
    machine.setVaridovuzeExpression("frown");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        machine.showBallSpeed = c.showBallSpeed;
        // The row before ended in blackout, and while that lasts setVaridovuzeSpeed picks from ids
        // 4 to 6. The expression set before the loop stays in force, so each row expects frame 2.
        machine.restoreFromBlackout();
        machine.setVaridovuzeSpeed(c.speed);
        EXPECT_EQ(face(), (CodedFrame { c.face, 2 }));
        EXPECT_EQ(machine.meter.colorTransform(), c.meter);
        EXPECT_EQ(machine.pitchLines.colorTransform(), c.pitchLines);

        machine.gotoBlackout();
        machine.setVaridovuzeSpeed(c.speed);
        EXPECT_EQ(face(), (CodedFrame { c.blackFace, 2 }));

        // There is no blackout closing: the eye closes with the normal sequence.
        machine.closeEye();
        EXPECT_EQ(face(), (CodedFrame { c.closing, 1 }));
        machine.openEye();
        // An opening id is the closing id plus 3: fast closes with 9 and opens with 12, slow with
        // 7 and 10.
        EXPECT_EQ(face(), (CodedFrame { c.closing + 3, 1 }));
    }
}

TEST_F(VaridovuzeAnimatorTest, ClosingPlaysToItsLastFrameAndTheNewSpeedKeepsTheEyeClosed)
{
    machine.setVaridovuzeSpeed(Constant::SPEED_FAST);
    machine.setVaridovuzeExpression("straight");
    machine.closeEye();
    scene.framesUntil([this] { return faceCompletions > 0; });
    EXPECT_EQ(faceCompletions, 1);
    EXPECT_EQ(face(), (CodedFrame { 9, EYE_FRAMES }));

    // Only the sequence changes, from 9 to 7. The face must stay on the last frame, as starting
    // sequence 7 from frame 1 would show the eye open and closing again.
    machine.setVaridovuzeSpeedClosed(Constant::SPEED_SLOW);
    EXPECT_EQ(face(), (CodedFrame { 7, EYE_FRAMES }));
    EXPECT_EQ(machine.meter.colorTransform(), Constant::COLOR_TRANSFORM_BOWLO_SLOW);
}

TEST_F(VaridovuzeAnimatorTest, ClosingAClosedEyeCompletesAtOnceAndChangesNothing)
{
    machine.setVaridovuzeSpeed(Constant::SPEED_MEDIUM);
    machine.setVaridovuzeExpression("closed");
    machine.closeEye();
    // No frame has run, so the completion must come from within closeEye() itself. A caller
    // waiting for animationComplete is therefore not left hanging when there is nothing to play.
    EXPECT_EQ(faceCompletions, 1);
    EXPECT_EQ(face(), (CodedFrame { 2, 5 }));
    EXPECT_FALSE(machine.face.playing);
}

TEST_F(VaridovuzeAnimatorTest, TheExpressionInForceIsNotShownAgain)
{
    machine.setVaridovuzeSpeed(Constant::SPEED_FAST);
    EXPECT_EQ(face(), (CodedFrame { 3, FACE_FRAMES })); // no expression yet: the last frame
    machine.setVaridovuzeExpression("sinister");
    EXPECT_EQ(face(), (CodedFrame { 3, 4 }));
    machine.openEye();
    // "sinister" is already the expression in force, so this call must leave the opening sequence
    // running. Applying it again would put the face back to sequence 3, frame 4.
    machine.setVaridovuzeExpression("sinister");
    EXPECT_EQ(face(), (CodedFrame { 12, 1 }));
    EXPECT_TRUE(machine.face.playing);
}

TEST_F(VaridovuzeAnimatorTest, BlackoutDimsTheBodyAndTheStandardLookRestoresIt)
{
    machine.setVaridovuzeSpeed(Constant::SPEED_SLOW);
    machine.gotoBlackout();
    for (const platform::DisplayObject* part :
        std::initializer_list<const platform::DisplayObject*> { &machine.varidovuze, &machine.bulge, &machine.funnel })
        EXPECT_EQ(part->colorTransform(), Constant::COLOR_TRANSFORM_DIM);
    // The meter is left out of the dimming and keeps the tint of its speed.
    EXPECT_EQ(machine.meter.colorTransform(), Constant::COLOR_TRANSFORM_BOWLO_SLOW);
    EXPECT_EQ(face()->id, 4);

    // Shadowing follows straight on from the blackout, so its lighter dimming has to replace the
    // darker one and not wait for a restore.
    machine.gotoShadowed();
    EXPECT_EQ(machine.funnel.colorTransform(), Constant::COLOR_TRANSFORM_DIM_SLIGHT);
    machine.restoreFromBlackout();
    EXPECT_EQ(machine.varidovuze.colorTransform(), Constant::COLOR_TRANSFORM_STANDARD);
    EXPECT_EQ(face()->id, 1);
}

} // namespace
