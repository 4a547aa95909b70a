#include "art/scene/MachineArtChecks.h"

#include "art/SceneAnchors.h"
#include "art/scene/pitch/PitchLines.h"

#include <gtest/gtest.h>

namespace zorvath::art {
namespace {

using namespace checks;

constexpr double FPS = 30;
constexpr double NORMAL_BOWL_LEAD = 0.3167;
constexpr double SHORT_BOWL_LIGHTS_DELAY = 0.417;

struct PitchArea {
    double left, right, top, bottom;
};

// Where the deliveries pitch, by length, in native units.
constexpr PitchArea PITCH_POINTS[] {
    { 423.75, 496.75, 272.60, 286.50 },
    { 453.05, 498.20, 232.20, 239.75 },
    { 470.45, 477.05, 215.75, 215.85 },
};

TEST(PitchArt, SymbolsRenderAtBothScales)
{
    for (const char* name : { "PitchLines", "PitchLineLights" }) {
        ASSERT_TRUE(ArtCatalogue::standard().has(name)) << name;
        for (const double scale : { 1.0, 2.6 })
            expectRendersEveryFrame(name, scale);
    }
    ASSERT_TRUE(ArtCatalogue::standard().has("Praco"));
    const int praco = asClip(*create("Praco")).totalFrames();
    for (const double scale : { 1.0, 2.6 })
        expectRendersEveryFrame("Praco", scale, { praco });
    EXPECT_EQ(asClip(*create("PitchLines")).totalFrames(), 1);
}

TEST(PitchArt, CreasesAndEdgesFrameEveryPitchPoint)
{
    for (const PitchArea& area : PITCH_POINTS) {
        EXPECT_GT(area.top, PitchLines::FAR_POPPING_CREASE_Y);
        EXPECT_LT(area.bottom, PitchLines::NEAR_POPPING_CREASE_Y);
        for (const double y : { area.top, area.bottom }) {
            EXPECT_LT(std::abs(area.left - PITCH_CENTRE_X), PitchLines::halfWidthAt(y));
            EXPECT_LT(std::abs(area.right - PITCH_CENTRE_X), PitchLines::halfWidthAt(y));
        }
    }
    // Drawn where the numbers say, about the stage centre: the batting crease crosses the pitch's
    // middle and the turf between the creases is left to the background.
    const auto stage = renderAt(*create("PitchLines"), 1, 444, 205, 888, 410);
    EXPECT_GT(alphaOf(stage->getPixel32(
                  static_cast<int>(PITCH_CENTRE_X), static_cast<int>(PitchLines::NEAR_POPPING_CREASE_Y))),
        200u);
    EXPECT_GT(alphaOf(stage->getPixel32(
                  static_cast<int>(PITCH_CENTRE_X), static_cast<int>(PitchLines::FAR_POPPING_CREASE_Y))),
        80u);
    EXPECT_EQ(alphaOf(stage->getPixel32(static_cast<int>(PITCH_CENTRE_X), 260)), 0u);
}

// Normal bowl: lights from frame 1 at once, meter 0.3167 s later. Short bowl: meter at once, lights
// from "short" 0.417 s later. Either way the lights should go out with the release.
TEST(PitchArt, RunwayLightsEndWithTheReleaseInBothBowls)
{
    auto lights = create("PitchLineLights");
    const auto& clip = asClip(*lights);
    const int total = clip.totalFrames();
    const int meter = asClip(*create("VaridovuzeMeter")).totalFrames();
    ASSERT_EQ(labelNames(clip), std::vector<std::string> { "short" });
    const int shortFrame = labelFrame(clip, "short");
    EXPECT_EQ(shortFrame, 23);
    EXPECT_LT(shortFrame, total);
    const double release = (meter - 1) / FPS;
    EXPECT_NEAR((total - 1) / FPS, NORMAL_BOWL_LEAD + release, 1 / FPS);
    EXPECT_NEAR(SHORT_BOWL_LIGHTS_DELAY + (total - shortFrame) / FPS, release, 1 / FPS);
}

TEST(PitchArt, PitchMarkerLastsUntilAboutTheBounceAndEndsEmpty)
{
    auto praco = create("Praco");
    auto& clip = asClip(*praco);
    const double seconds = (clip.totalFrames() - 1) / FPS;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 3.0);
    clip.gotoAndStop(clip.totalFrames());
    EXPECT_TRUE(praco->getBounds().isEmpty());
    // Centred on the pitch point it marks.
    clip.gotoAndStop(20);
    const platform::Rect bounds = praco->getBounds();
    EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 0.5);
    EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 0.5);
}

} // namespace
} // namespace zorvath::art
