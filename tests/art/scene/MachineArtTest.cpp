#include "art/scene/MachineArtChecks.h"

#include "art/GameLayoutValues.h"
#include "art/SceneAnchors.h"
#include "art/scene/machine/VaridovuzeFace.h"
#include "art/scene/machine/VaridovuzeFaceClosing.h"
#include "art/scene/machine/VaridovuzeFaceOpening.h"
#include "art/scene/machine/VaridovuzeMeter.h"
#include "art/sound/SoundTimings.h"

#include "platform/ColorTransform.h"

#include <gtest/gtest.h>

namespace zorvath::art {
namespace {

using namespace checks;

const std::vector<std::string> EXPRESSIONS { "straight", "frown", "surprised", "sinister", "closed" };
const char* const FACE_SYMBOLS[] { "VaridovuzeFace", "VaridovuzeFaceBlackout", "VaridovuzeFaceClosing",
    "VaridovuzeFaceOpening" };

void expectTransform(const platform::DisplayObject& object, const layout::Placement& placement)
{
    EXPECT_DOUBLE_EQ(object.x(), placement.x) << object.name();
    EXPECT_DOUBLE_EQ(object.y(), placement.y) << object.name();
    EXPECT_DOUBLE_EQ(object.scaleX(), placement.scaleX) << object.name();
    EXPECT_DOUBLE_EQ(object.scaleY(), placement.scaleY) << object.name();
}

// A face frame drawn about its registration point, large enough to compare pixels.
std::unique_ptr<platform::BitmapData> faceImage(const std::string& name, int frame)
{
    auto face = create(name);
    asClip(*face).gotoAndStop(frame);
    return renderAt(*face, 2, 50, 50, 100, 100);
}

TEST(MachineArt, BodyHoldsTheInnerBodyAndFaceAtTheLayoutsTransforms)
{
    auto machine = create("Varidovuze");
    auto& clip = asClip(*machine);
    EXPECT_EQ(clip.totalFrames(), 1);
    auto* body = dynamic_cast<platform::DisplayObjectContainer*>(clip.getChildByName("varidovuze"));
    ASSERT_NE(body, nullptr);
    expectTransform(*body, layout::VARIDOVUZE_BODY);
    platform::DisplayObject* face = body->getChildByName("face");
    ASSERT_NE(face, nullptr);
    expectTransform(*face, layout::VARIDOVUZE_FACE);
}

// The game renders the body without its face, placed at the layout's machine position; the ball
// appears at the outlet, which must be the machine's dark muzzle, not the face hole or the sky.
TEST(MachineArt, TheOutletIsTheMuzzleAtTheBallsReleasePointAndTheFaceHasItsHole)
{
    auto machine = create("Varidovuze");
    auto& body = *dynamic_cast<platform::DisplayObjectContainer*>(asClip(*machine).getChildByName("varidovuze"));
    body.removeChild(*body.getChildByName("face"));
    constexpr double S = 2;
    const auto stage = renderAt(*machine, S, layout::VARIDOVUZE.x * S, layout::VARIDOVUZE.y * S, 888 * 2, 410 * 2);
    const std::uint32_t outlet
        = stage->getPixel32(static_cast<int>(BALL_OUTLET.x * S), static_cast<int>(BALL_OUTLET.y * S));
    EXPECT_EQ(alphaOf(outlet), 255u);
    EXPECT_LT(channel(outlet, 16) + channel(outlet, 8) + channel(outlet, 0), 60u);
    // The face is drawn separately over a dark hole left where `face` sits.
    const double faceX = layout::VARIDOVUZE.x + layout::VARIDOVUZE_BODY.x + layout::VARIDOVUZE_FACE.x;
    const double faceY = layout::VARIDOVUZE.y + layout::VARIDOVUZE_BODY.y + layout::VARIDOVUZE_FACE.y;
    const std::uint32_t hole = stage->getPixel32(static_cast<int>(faceX * S), static_cast<int>(faceY * S));
    EXPECT_EQ(alphaOf(hole), 255u);
    EXPECT_LT(channel(hole, 16) + channel(hole, 8) + channel(hole, 0), 60u);
    // The machine stands on the pitch beneath the outlet, where the ball's first shadow falls.
    const platform::Rect placed = machine->boundsInParent();
    EXPECT_GE(placed.bottom() + layout::VARIDOVUZE.y, OUTLET_SHADOW.y);
    EXPECT_LE(placed.bottom() + layout::VARIDOVUZE.y, OUTLET_SHADOW.y + 8);
}

TEST(MachineArt, FacesCarryTheSameEyeColourChildOnEveryFrame)
{
    for (const char* name : FACE_SYMBOLS) {
        auto face = create(name);
        auto& clip = asClip(*face);
        platform::DisplayObject* eye = clip.getChildByName("eyeColour");
        ASSERT_NE(eye, nullptr) << name;
        for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
            clip.gotoAndStop(frame);
            EXPECT_EQ(clip.getChildByName("eyeColour"), eye) << name << " frame " << frame;
        }
        for (const double scale : { 1.0, 2.6 })
            expectRendersEveryFrame(name, scale);
    }
}

TEST(MachineArt, ExpressionFacesShareTheirLabelsWithClosedLastAfterTheWholeClosingSequence)
{
    auto plain = create("VaridovuzeFace");
    auto blackout = create("VaridovuzeFaceBlackout");
    EXPECT_EQ(labelNames(asClip(*plain)), EXPRESSIONS);
    EXPECT_EQ(asClip(*blackout).currentLabels().size(), EXPRESSIONS.size());
    for (const std::string& label : EXPRESSIONS)
        EXPECT_EQ(labelFrame(asClip(*blackout), label), labelFrame(asClip(*plain), label)) << label;
    EXPECT_EQ(asClip(*blackout).totalFrames(), asClip(*plain).totalFrames());
    // A speed change with the eye shut shows the closing sequence at "closed"'s time: it must be
    // shut by then.
    EXPECT_GE(labelFrame(asClip(*plain), "closed"), VaridovuzeFaceClosing::FRAME_COUNT);
    EXPECT_EQ(labelFrame(asClip(*plain), "closed"), asClip(*plain).totalFrames());
    EXPECT_TRUE(asClip(*create("VaridovuzeFaceClosing")).currentLabels().empty());
    EXPECT_TRUE(asClip(*create("VaridovuzeFaceOpening")).currentLabels().empty());
    EXPECT_EQ(asClip(*create("VaridovuzeFaceClosing")).totalFrames(), VaridovuzeFaceClosing::FRAME_COUNT);
    EXPECT_EQ(asClip(*create("VaridovuzeFaceOpening")).totalFrames(), VaridovuzeFaceOpening::FRAME_COUNT);
}

// Blinks join the expressions without a jump: closing starts as "straight" and ends as
// "closed", opening the other way round.
TEST(MachineArt, BlinkSequencesStartAndEndOnTheExpressionFaces)
{
    const auto straight = faceImage("VaridovuzeFace", VaridovuzeFace::STRAIGHT_FRAME);
    const auto closed = faceImage("VaridovuzeFace", VaridovuzeFace::CLOSED_FRAME);
    EXPECT_FALSE(straight->equals(*closed));
    EXPECT_TRUE(faceImage("VaridovuzeFaceClosing", 1)->equals(*straight));
    EXPECT_TRUE(faceImage("VaridovuzeFaceClosing", VaridovuzeFaceClosing::FRAME_COUNT)->equals(*closed));
    EXPECT_TRUE(faceImage("VaridovuzeFaceOpening", 1)->equals(*closed));
    EXPECT_TRUE(faceImage("VaridovuzeFaceOpening", VaridovuzeFaceOpening::FRAME_COUNT)->equals(*straight));
}

// Tinted flat, the eye keeps its pupil by transparency: the pace colour on the iris, the dark
// socket through the pupil.
TEST(MachineArt, TintedEyeShowsThePaceColourAroundAPupilHole)
{
    for (const char* name : { "VaridovuzeFace", "VaridovuzeFaceBlackout" }) {
        auto face = create(name);
        auto& clip = asClip(*face);
        clip.gotoAndStop("straight");
        clip.getChildByName("eyeColour")->setColorTransform(platform::ColorTransform::solid(0x00FF00));
        const auto image = renderAt(*face, 4, 100, 100, 200, 200);
        const std::uint32_t pupil = image->getPixel32(100, 100);
        const std::uint32_t iris = image->getPixel32(100 + 4 * 5, 100 + 4 * 2);
        EXPECT_LT(channel(pupil, 8), 60u) << name;
        EXPECT_GT(channel(iris, 8), 150u) << name;
        EXPECT_LT(channel(iris, 16), 40u) << name;
    }
}

TEST(MachineArt, WindUpClipsMeetTheReleaseTiming)
{
    const int meter = asClip(*create("VaridovuzeMeter")).totalFrames();
    const int bulge = asClip(*create("VaridovuzeBulge")).totalFrames();
    const int funnel = asClip(*create("VaridovuzeFunnel")).totalFrames();
    // Long enough for the tap and the bonus lift, short enough for a short bowl every 2 s.
    EXPECT_GE(meter, 38);
    EXPECT_LE(meter, 45);
    EXPECT_LE(bulge, meter);
    EXPECT_EQ(funnel, meter);
    for (const char* name : { "VaridovuzeMeter", "VaridovuzeBulge", "VaridovuzeFunnel" }) {
        EXPECT_TRUE(asClip(*create(name)).currentLabels().empty()) << name;
        for (const double scale : { 1.0, 2.6 })
            expectRendersEveryFrame(name, scale);
    }
}

// `BowloPrepare` lasts as long as the meter and `BowloBlink` as the eye's closing.
TEST(MachineArt, MachineSoundsAreTimedToTheseClips)
{
    const SoundTimings timings;
    EXPECT_EQ(timings.meterFrames, asClip(*create("VaridovuzeMeter")).totalFrames());
    EXPECT_EQ(timings.eyeClosingFrames, asClip(*create("VaridovuzeFaceClosing")).totalFrames());
}

// The meter is tinted flat, so its progress shows in alpha alone: more of it is opaque at the end.
TEST(MachineArt, MeterFillsUpInAlpha)
{
    auto meter = create("VaridovuzeMeter");
    auto& clip = asClip(*meter);
    auto opaquePixels = [&](int frame) {
        clip.gotoAndStop(frame);
        const auto image = renderAt(*meter, 1, 80, 80, 160, 160);
        int count = 0;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 160; ++x)
                count += alphaOf(image->getPixel32(x, y)) > 200 ? 1 : 0;
        }
        return count;
    };
    const int start = opaquePixels(1);
    const int middle = opaquePixels(VaridovuzeMeter::FRAME_COUNT / 2);
    const int end = opaquePixels(VaridovuzeMeter::FRAME_COUNT - 4);
    EXPECT_LT(start, middle);
    EXPECT_LT(middle, end);
}

} // namespace
} // namespace zorvath::art
