/*
 * Runs ScreenSize::init on a range of screen sizes and checks the layout figures it leaves behind.
 * The results live in static members, so a test calls init first and then reads them, and the
 * fixture resets them after each test so that no layout carries over into the next. One test
 * compares against a table of rounded values. The others check relations between the figures,
 * exact results at a boundary, repeated calls and reset itself.
 */
#include "config/ScreenSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using zorvath::ScreenSize;

class ScreenSizeTest : public testing::Test {
protected:
    void TearDown() override { ScreenSize::reset(); }
};

struct Example {
    double width, height;
    // The smaller of long side / 547 and short side / 410. For 640 x 512 that is min(1.170,
    // 1.249), so the width decides.
    double scale;
    double displayWidth, displayHeight;
    // Equal to displayWidth up to a 16:9 shape and displayWidth / 1.1 beyond it: 800 x 360 gives
    // 779.707 / 1.1 = 708.825.
    double safeDisplayWidth;
    // Half of what the screen leaves beside the scaled 888 x 410 art, negative where the art
    // overflows: (960 - 888 * 1.31707) / 2 = -104.78.
    double offsetX, offsetY;
    double centreX, centreY;
    double displayCentreX, displayCentreY;
    double deliveryX, deliveryY;
};

// Layout values to three decimals for a range of screen shapes, portrait inputs included.
constexpr Example EXAMPLES[] = {
    { 888, 410, 1, 888, 410, 807.273, 0, 0, 444, 205, 444, 205, 469.55, 235.05 },
    { 547, 410, 1, 547, 410, 547, -170.5, 0, 444, 205, 273.5, 205, 469.55, 235.05 },
    { 960, 540, 1.317, 960, 540, 960, -104.78, 0, 584.78, 270, 480, 270, 618.432, 309.578 },
    { 540, 960, 1.317, 960, 540, 960, -104.78, 0, 584.78, 270, 480, 270, 618.432, 309.578 },
    { 667, 375, 0.915, 667, 375, 606.364, -72.598, 0, 406.098, 187.5, 333.5, 187.5, 429.466, 214.985 },
    { 800, 360, 0.878, 779.707, 360, 708.825, 10.146, 0, 389.854, 180, 389.854, 180, 412.288, 206.385 },
    { 640, 512, 1.17, 640, 479.707, 640, -199.488, 16.146, 519.488, 239.854, 320, 239.854, 549.382, 275.013 },
};

TEST_F(ScreenSizeTest, MatchesTheLayoutTableToThreeDecimals)
{
    // Half a unit of the table's last decimal, the largest error that rounding to three places can
    // cause.
    constexpr double tolerance = 0.0005;
    for (const Example& e : EXAMPLES) {
        SCOPED_TRACE(testing::Message() << e.width << " x " << e.height);
        ScreenSize::init(e.width, e.height, nullptr);
        EXPECT_NEAR(ScreenSize::scale, e.scale, tolerance);
        EXPECT_NEAR(ScreenSize::displayWidth, e.displayWidth, tolerance);
        EXPECT_NEAR(ScreenSize::displayHeight, e.displayHeight, tolerance);
        EXPECT_NEAR(ScreenSize::safeDisplayWidth, e.safeDisplayWidth, tolerance);
        EXPECT_EQ(ScreenSize::safeDisplayHeight, ScreenSize::displayHeight);
        EXPECT_NEAR(ScreenSize::displayOffset.x, e.offsetX, tolerance);
        EXPECT_NEAR(ScreenSize::displayOffset.y, e.offsetY, tolerance);
        EXPECT_NEAR(ScreenSize::centre.x, e.centreX, tolerance);
        EXPECT_NEAR(ScreenSize::centre.y, e.centreY, tolerance);
        EXPECT_NEAR(ScreenSize::displayCentre.x, e.displayCentreX, tolerance);
        EXPECT_NEAR(ScreenSize::displayCentre.y, e.displayCentreY, tolerance);
        EXPECT_NEAR(ScreenSize::deliveryOffset.x, e.deliveryX, tolerance);
        EXPECT_NEAR(ScreenSize::deliveryOffset.y, e.deliveryY, tolerance);
        // The stage centre ignores the scale. It is half the raw screen, with the longer side
        // taken as the width.
        EXPECT_EQ(ScreenSize::stageCentre.x, std::max(e.width, e.height) / 2);
        EXPECT_EQ(ScreenSize::stageCentre.y, std::min(e.width, e.height) / 2);
    }
}

TEST_F(ScreenSizeTest, AwkwardSizesKeepTheSafeAreaShownAndTheArtCentred)
{
    // Sizes whose quotients are not exact in binary.
    const double sizes[][2] = { { 2208, 1242 }, { 1334, 750 }, { 2436, 1125 }, { 1023, 769 }, { 781, 360 } };
    for (const auto& size : sizes) {
        const double w = size[0];
        const double h = size[1];
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        ScreenSize::init(w, h, nullptr, 326);
        const double s = ScreenSize::scale;
        // The 547 x 410 safe area fits, touching the screen's edges on at least one axis.
        EXPECT_LE(547 * s, w * (1 + 1e-12));
        // The scale comes from a division, so multiplying back may land a rounding error above the
        // screen size. The relative slack absorbs that.
        EXPECT_LE(410 * s, h * (1 + 1e-12));
        // Which axis touches depends on the shape: 1023 x 769 is limited by its width (1.870
        // against 1.876), the other four sizes by their height.
        EXPECT_TRUE(std::abs(547 * s - w) < 1e-9 || std::abs(410 * s - h) < 1e-9);
        // The art's centre lands on the screen's centre, and the display is what the screen shows of it.
        EXPECT_NEAR(ScreenSize::displayOffset.x + ScreenSize::centre.x, w / 2, 1e-9);
        EXPECT_NEAR(ScreenSize::displayOffset.y + ScreenSize::centre.y, h / 2, 1e-9);
        EXPECT_LE(ScreenSize::displayWidth, w);
        EXPECT_LE(ScreenSize::displayHeight, h);
        EXPECT_EQ(ScreenSize::displayCentre.x, ScreenSize::displayWidth / 2);
        EXPECT_EQ(ScreenSize::displayCentre.y, ScreenSize::displayHeight / 2);
        EXPECT_LE(ScreenSize::safeDisplayWidth, ScreenSize::displayWidth);
        EXPECT_NEAR(ScreenSize::deliveryOffset.x / s, 469.55, 1e-9);
        EXPECT_NEAR(ScreenSize::deliveryOffset.y / s, 235.05, 1e-9);
        // The fourth argument is a pixel density, so screenSize times that density must give back
        // the diagonal in pixels.
        EXPECT_NEAR(ScreenSize::screenSize * 326, std::hypot(w, h), 1e-9);
    }
}

TEST_F(ScreenSizeTest, SixteenByNineIsNotWiderThanSixteenByNine)
{
    // Exactly 16:9 must not count as wider, so the full 960 is kept.
    ScreenSize::init(960, 540, nullptr);
    EXPECT_EQ(ScreenSize::safeDisplayWidth, 960);
    // 667 / 375 is 1.7787, just over 16 / 9 = 1.7778, which is enough to bring in the division by
    // 1.1.
    ScreenSize::init(667, 375, nullptr);
    EXPECT_EQ(ScreenSize::safeDisplayWidth, 667 / 1.1);
}

TEST_F(ScreenSizeTest, PortraitOrderAndRepeatedInitGiveTheSameValues)
{
    // A made-up address with no object behind it. init may store this pointer but must not read
    // through it.
    auto* const stage = reinterpret_cast<platform::Stage*>(0x1000);
    ScreenSize::init(960, 540, stage);
    const ScreenSize::Point* offset = &ScreenSize::displayOffset;
    const double scale = ScreenSize::scale;
    const double offsetX = ScreenSize::displayOffset.x;

    ScreenSize::init(540, 960, stage);

    EXPECT_EQ(ScreenSize::scale, scale);
    EXPECT_EQ(ScreenSize::displayOffset.x, offsetX);
    EXPECT_EQ(&ScreenSize::displayOffset, offset);
    EXPECT_EQ(ScreenSize::stageWidth, 960);
    EXPECT_EQ(ScreenSize::stageHeight, 540);
    EXPECT_EQ(ScreenSize::stage, stage);
}

TEST_F(ScreenSizeTest, WideScreenShowsBandsAtTheSides)
{
    // The scaled art is 888 * 360 / 410 = 779.707 wide, a little less than the screen, leaving
    // (780 - 779.707) / 2 = 0.146 on either side.
    ScreenSize::init(780, 360, nullptr);
    EXPECT_EQ(ScreenSize::displayWidth, 888 * ScreenSize::scale);
    EXPECT_NEAR(ScreenSize::displayOffset.x, 0.146, 0.0005);
}

TEST_F(ScreenSizeTest, KnownPhoneReportsItsNominalDiagonal)
{
    // The plain quotient would be 2533.3 / 401 = 6.32, so this size and density together must
    // select a fixed 5.5. One step away in density, the fixed value no longer applies.
    ScreenSize::init(1242, 2208, nullptr, 401);
    EXPECT_EQ(ScreenSize::screenSize, 5.5);
    ScreenSize::init(1242, 2208, nullptr, 400);
    EXPECT_NE(ScreenSize::screenSize, 5.5);
}

TEST_F(ScreenSizeTest, ResetClearsEverything)
{
    ScreenSize::init(960, 540, reinterpret_cast<platform::Stage*>(0x1000));
    ScreenSize::reset();
    // NaN marks a number that has not been set. It never equals itself, hence isnan rather than
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(ScreenSize::scale));
    EXPECT_TRUE(std::isnan(ScreenSize::stageWidth));
    EXPECT_EQ(ScreenSize::stage, nullptr);
    EXPECT_EQ(ScreenSize::centre.x, 0);
    EXPECT_EQ(ScreenSize::deliveryOffset.y, 0);
}

} // namespace
