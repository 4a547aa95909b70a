#include "art/scene/MachineArtChecks.h"

#include "art/GameLayoutValues.h"
#include "art/SceneAnchors.h"

#include <gtest/gtest.h>

#include <iostream>

namespace zorvath::art {
namespace {

using namespace checks;

const std::vector<std::string> STUMPS_LABELS { "restore", "noStumps", "break", "bigstumps", "bigbreakcentre",
    "bigbreakoff", "cartwheel" };

TEST(StumpsArt, LabelsInOrderWithTheCartwheelRunningToTheEnd)
{
    ASSERT_TRUE(ArtCatalogue::standard().has("Stumps"));
    auto stumps = create("Stumps");
    auto& clip = asClip(*stumps);
    EXPECT_EQ(labelNames(clip), STUMPS_LABELS);
    int previous = 0;
    for (const std::string& label : STUMPS_LABELS) {
        EXPECT_GT(labelFrame(clip, label), previous) << label;
        previous = labelFrame(clip, label);
    }
    // About a second of stumps flying.
    EXPECT_GE(clip.totalFrames() - labelFrame(clip, "cartwheel"), 20);
    for (const double scale : { 1.0, 2.6 })
        expectRendersEveryFrame("Stumps", scale, { labelFrame(clip, "noStumps") });
}

// Drawn at the layout's stumps, the wicket must stand where a missed ball on the stumps' line
// meets it; only the big stumps reach the ball that passes outside the off stump.
TEST(StumpsArt, WicketStandsWhereTheBallPathsMeetIt)
{
    auto stumps = create("Stumps");
    auto& clip = asClip(*stumps);
    constexpr double S = 2;
    auto at = [&](const std::string& label, double x, double y) {
        clip.gotoAndStop(label);
        const auto stage = renderAt(*stumps, S, layout::STUMPS.x * S, layout::STUMPS.y * S, 888 * 2, 410 * 2);
        return alphaOf(stage->getPixel32(static_cast<int>(x * S), static_cast<int>(y * S)));
    };
    const double offLine = STUMPS_HIT.x + OFF_LINE_OFFSET;
    EXPECT_EQ(at("restore", STUMPS_HIT.x, STUMPS_HIT.y), 255u);
    EXPECT_EQ(at("restore", offLine, STUMPS_HIT.y), 0u);
    EXPECT_EQ(at("bigstumps", STUMPS_HIT.x, STUMPS_HIT.y), 255u);
    EXPECT_EQ(at("bigstumps", offLine, STUMPS_HIT.y), 255u);
    EXPECT_EQ(at("bigbreakcentre", offLine, STUMPS_HIT.y), 255u);

    clip.gotoAndStop("restore");
    const platform::Rect wicket = stumps->getBounds();
    EXPECT_NEAR(layout::STUMPS.y + wicket.y, STUMPS_TOP_Y, 4);
    EXPECT_NEAR(wicket.x, -STUMPS_HALF_WIDTH, 3);
    EXPECT_NEAR(wicket.right(), STUMPS_HALF_WIDTH, 3);
}

// The stumps stand a little nearer the viewer than the batsman but come up well short of his
// waist; the big stumps are clearly bigger.
TEST(StumpsArt, StumpsStandAboutTwoFifthsOfTheBatsmansHeightAndTheBigStumpsTaller)
{
    auto stumps = create("Stumps");
    auto& clip = asClip(*stumps);
    const double batsman = create("Stance")->getBounds().height * layout::BATSMAN.scaleY;
    clip.gotoAndStop("restore");
    const double normal = stumps->getBounds().height * layout::STUMPS.scaleY;
    clip.gotoAndStop("bigstumps");
    const double big = stumps->getBounds().height * layout::STUMPS.scaleY;
    EXPECT_GE(normal / batsman, 0.40);
    EXPECT_LE(normal / batsman, 0.45);
    EXPECT_GE(big, normal * 1.4);
    std::cout << "stumps " << normal << " / batsman " << batsman << " = " << normal / batsman << ", big " << big
              << '\n';
}

TEST(SightScreenArt, StandsBehindTheMachineOnThePitchsLine)
{
    ASSERT_TRUE(ArtCatalogue::standard().has("SightScreen"));
    auto screen = create("SightScreen");
    EXPECT_EQ(asClip(*screen).totalFrames(), 1);
    for (const double scale : { 1.0, 2.6 })
        expectRendersEveryFrame("SightScreen", scale);
    const platform::Rect bounds = screen->getBounds();
    const double left = layout::SIGHTSCREEN.x + bounds.x;
    const double right = layout::SIGHTSCREEN.x + bounds.right();
    // Wider than the machine's head, so the released ball shows against it.
    EXPECT_LT(left, BALL_OUTLET.x - 40);
    EXPECT_GT(right, BALL_OUTLET.x + 40);
    EXPECT_NEAR((left + right) / 2, PITCH_CENTRE_X, 4);
}

} // namespace
} // namespace zorvath::art
