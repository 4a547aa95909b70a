/*
 * Checks the shot buttons' still art on three counts: that each symbol is in the catalogue and
 * draws something at two scales, that its bounds suit a touch pad with a wider glow, and that
 * right is the mirror of left. Bounds and pixels are taken around each symbol's own registration
 * point, so none of the tests needs a stage.
 */
#include "art/scene/MachineArtChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvath::art {
namespace {

using namespace checks;

const char* const SHOT_BUTTON_SYMBOLS[] { "TouchControlButtonLeft", "TouchControlButtonRight",
    "TouchControlButtonPressedLeft", "TouchControlButtonPressedRight", "TouchControlButtonPlay" };

TEST(ShotButtonArt, EverySymbolIsAStillThatRendersAtBothScales)
{
    for (const char* name : SHOT_BUTTON_SYMBOLS) {
        ASSERT_TRUE(ArtCatalogue::standard().has(name)) << name;
        auto art = create(name);
        EXPECT_EQ(asClip(*art).totalFrames(), 1) << name;
        EXPECT_TRUE(asClip(*art).currentLabels().empty()) << name;
        for (const double scale : { 1.0, 2.6 })
            expectRendersEveryFrame(name, scale);
    }
}

TEST(ShotButtonArt, ButtonsStayNearTheirCentreAndTheGlowsReachPastThem)
{
    for (const char* name : { "TouchControlButtonLeft", "TouchControlButtonRight", "TouchControlButtonPlay" }) {
        const platform::Rect bounds = create(name)->getBounds();
        // ScreenArtTest keeps a circle of the same 55 units clear of card art around each button
        // spot, so a larger button needs both numbers changed.
        EXPECT_GE(bounds.x, -55) << name;
        EXPECT_GE(bounds.y, -55) << name;
        EXPECT_LE(bounds.right(), 55) << name;
        EXPECT_LE(bounds.bottom(), 55) << name;
        // A generous pad: the drawn shape is what a press hits.
        EXPECT_GE(bounds.width, 70) << name;
    }
    for (const auto& [glow, button] : { std::pair { "TouchControlButtonPressedLeft", "TouchControlButtonLeft" },
             std::pair { "TouchControlButtonPressedRight", "TouchControlButtonRight" } }) {
        const platform::Rect halo = create(glow)->getBounds();
        const platform::Rect face = create(button)->getBounds();
        // Both boxes are measured from their own registration points, so the comparison holds when
        // glow and button are put at the same position.
        EXPECT_LT(halo.x, face.x) << glow;
        EXPECT_LT(halo.y, face.y) << glow;
        EXPECT_GT(halo.right(), face.right()) << glow;
        EXPECT_GT(halo.bottom(), face.bottom()) << glow;
    }
}

TEST(ShotButtonArt, RightButtonAndGlowAreMirrorImagesOfTheLeft)
{
    constexpr double SCALE = 1.5;
    constexpr int SIZE = 180;
    for (const auto& [left, right] : { std::pair { "TouchControlButtonLeft", "TouchControlButtonRight" },
             std::pair { "TouchControlButtonPressedLeft", "TouchControlButtonPressedRight" } }) {
        const auto leftImage = renderAt(*create(left), SCALE, SIZE / 2.0, SIZE / 2.0, SIZE, SIZE);
        // The negative x scale flips the right-hand art about the window's middle column, so
        // matching art lands on the same pixels as the left.
        const auto rightMirrored
            = renderWith(*create(right), platform::Matrix { -SCALE, 0, 0, SCALE, SIZE / 2.0, SIZE / 2.0 }, SIZE, SIZE);
        int differing = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const std::uint32_t a = leftImage->getPixel32(x, y);
                const std::uint32_t b = rightMirrored->getPixel32(x, y);
                // Compares the four bytes of the packed pixel one by one. The casts to int let a
                // difference go below zero before abs, and up to 24 levels are forgiven for edge
                // smoothing.
                for (const int shift : { 0, 8, 16, 24 })
                    differing
                        += std::abs(static_cast<int>(channel(a, shift)) - static_cast<int>(channel(b, shift))) > 24;
            }
        }
        // 180 * 180 / 200 allows fewer than 162 differing channel values; one pixel can add up to
        // four.
        EXPECT_LT(differing, SIZE * SIZE / 200) << right;
    }
}

} // namespace
} // namespace zorvath::art
