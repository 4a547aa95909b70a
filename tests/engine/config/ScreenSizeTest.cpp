/*
 * Checks the layout values that ScreenSize derives from a screen's width and height. A native area
 * of 888 x 410 is scaled so that its middle 547 x 410 just fits the screen; what sticks out is cut
 * off and what is missing becomes bands. One test compares a table of rounded values, another
 * repeats the formulas and demands equal bits, and the rest cover the borderline cases. The
 * results are static members that one init() call fills for all readers.
 */
#include "config/ScreenSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using zorvath::ScreenSize;

class ScreenSizeTest : public testing::Test {
protected:
    // The values are static and would otherwise carry over into the next test.
    void TearDown() override { ScreenSize::reset(); }
};

// The screen size goes in and the other fields are expected results. For 547 x 410 the scale is 1
// and the horizontal offset (547 - 888) / 2 = -170.5, while the centre stays at 444, measured
// within the native area; the two add up to 273.5, the middle of the screen.
struct Example {
    double width, height;
    double scale;
    double displayWidth, displayHeight;
    double safeDisplayWidth;
    double offsetX, offsetY;
    double centreX, centreY;
    double deliveryX, deliveryY;
};

// Layout values to three decimals for a range of screen shapes, portrait inputs included.
constexpr Example EXAMPLES[] = {
    { 888, 410, 1, 888, 410, 807.273, 0, 0, 444, 205, 469.55, 235.05 },
    { 547, 410, 1, 547, 410, 547, -170.5, 0, 444, 205, 469.55, 235.05 },
    { 960, 540, 1.317, 960, 540, 960, -104.78, 0, 584.78, 270, 618.432, 309.578 },
    { 540, 960, 1.317, 960, 540, 960, -104.78, 0, 584.78, 270, 618.432, 309.578 },
    { 667, 375, 0.915, 667, 375, 606.364, -72.598, 0, 406.098, 187.5, 429.466, 214.985 },
    { 800, 360, 0.878, 779.707, 360, 708.825, 10.146, 0, 389.854, 180, 412.288, 206.385 },
    { 640, 512, 1.17, 640, 479.707, 640, -199.488, 16.146, 519.488, 239.854, 549.382, 275.013 },
};

TEST_F(ScreenSizeTest, MatchesTheLayoutTableToThreeDecimals)
{
    // Half a unit in the third decimal, the most that rounding can take from a table value.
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
        EXPECT_NEAR(ScreenSize::deliveryOffset.x, e.deliveryX, tolerance);
        EXPECT_NEAR(ScreenSize::deliveryOffset.y, e.deliveryY, tolerance);
        // The longer side counts as the width, so 540 x 960 has the same stage centre as 960 x
        // 540.
        EXPECT_EQ(ScreenSize::stageCentre.x, std::max(e.width, e.height) / 2);
        EXPECT_EQ(ScreenSize::stageCentre.y, std::min(e.width, e.height) / 2);
    }
}

TEST_F(ScreenSizeTest, FollowsTheFormulasToTheLastBit)
{
    // Awkward sizes whose quotients are not exact in binary.
    const double sizes[][2] = { { 2208, 1242 }, { 1334, 750 }, { 2436, 1125 }, { 1023, 769 }, { 781, 360 } };
    // Equal bits need the same operations as in ScreenSize: multiplying by 1 / 1.1, for instance,
    // can round differently from dividing by 1.1. The sizes are all landscape, so the sides need
    // no swapping here.
    for (const auto& size : sizes) {
        const double w = size[0];
        const double h = size[1];
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        ScreenSize::init(w, h, nullptr, 326);

        // The tighter side decides. For 2208 x 1242 the quotients are about 4.037 and 3.029, so
        // the height sets the scale and the native width of about 2690 is cut to 2208.
        const double scale = std::min(w / 547, h / 410);
        const double nativeW = 888 * scale;
        const double nativeH = 410 * scale;
        const double displayWidth = std::min(w, nativeW);
        const double displayHeight = std::min(h, nativeH);
        double safe = displayWidth;
        if (displayWidth / displayHeight > 16.0 / 9.0)
            safe = safe / 1.1;
        EXPECT_EQ(ScreenSize::scale, scale);
        EXPECT_EQ(ScreenSize::displayWidth, displayWidth);
        EXPECT_EQ(ScreenSize::displayHeight, displayHeight);
        EXPECT_EQ(ScreenSize::safeDisplayWidth, safe);
        EXPECT_EQ(ScreenSize::displayOffset.x, (w - nativeW) * 0.5);
        EXPECT_EQ(ScreenSize::displayOffset.y, (h - nativeH) * 0.5);
        EXPECT_EQ(ScreenSize::centre.x, nativeW / 2);
        EXPECT_EQ(ScreenSize::centre.y, nativeH / 2);
        EXPECT_EQ(ScreenSize::displayCentre.x, displayWidth / 2);
        EXPECT_EQ(ScreenSize::deliveryOffset.x, 469.55 * scale);
        EXPECT_EQ(ScreenSize::deliveryOffset.y, 235.05 * scale);
        EXPECT_EQ(ScreenSize::screenSize, std::sqrt(w * w + h * h) / 326);
        // The safe area always fits, and the native height is always fully shown.
        EXPECT_LE(547 * scale, w);
        EXPECT_LE(nativeH, h);
    }
}

TEST_F(ScreenSizeTest, SixteenByNineIsNotWiderThanSixteenByNine)
{
    ScreenSize::init(960, 540, nullptr);
    // 960 / 540 equals 16 / 9, and only a wider screen loses width. 667 / 375 is about 1.7787,
    // just above 1.7778, so it is divided by 1.1.
    EXPECT_EQ(ScreenSize::safeDisplayWidth, 960);
    ScreenSize::init(667, 375, nullptr);
    EXPECT_EQ(ScreenSize::safeDisplayWidth, 667 / 1.1);
}

TEST_F(ScreenSizeTest, PortraitOrderAndRepeatedInitGiveTheSameValues)
{
    auto* const stage = reinterpret_cast<platform::Stage*>(0x1000);
    ScreenSize::init(960, 540, stage);
    // The address is kept to show that a further init() writes into the same object, so code
    // holding a pointer to it sees the new values.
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
    ScreenSize::init(780, 360, nullptr);
    EXPECT_EQ(ScreenSize::displayWidth, 888 * ScreenSize::scale);
    // The native width is 888 * 360 / 410, about 779.707, which leaves a band of 0.146 on each
    // side. A positive offset means a band, a negative one a cut.
    EXPECT_NEAR(ScreenSize::displayOffset.x, 0.146, 0.0005);
}

TEST_F(ScreenSizeTest, KnownPhoneReportsItsNominalDiagonal)
{
    ScreenSize::init(1242, 2208, nullptr, 401);
    // The formula would give about 2533.3 / 401 = 6.32, so 5.5 can only come from a special case
    // for this size and density. With 400 the case must not apply, even though the size is the
    // same.
    EXPECT_EQ(ScreenSize::screenSize, 5.5);
    ScreenSize::init(1242, 2208, nullptr, 400);
    EXPECT_NE(ScreenSize::screenSize, 5.5);
}

TEST_F(ScreenSizeTest, ResetClearsEverything)
{
    ScreenSize::init(960, 540, reinterpret_cast<platform::Stage*>(0x1000));
    ScreenSize::reset();
    // Cleared numbers are NaN, which compares unequal even to itself, so they need isnan. The
    // points go back to 0 instead.
    EXPECT_TRUE(std::isnan(ScreenSize::scale));
    EXPECT_TRUE(std::isnan(ScreenSize::stageWidth));
    EXPECT_EQ(ScreenSize::stage, nullptr);
    EXPECT_EQ(ScreenSize::centre.x, 0);
    EXPECT_EQ(ScreenSize::deliveryOffset.y, 0);
}

} // namespace
