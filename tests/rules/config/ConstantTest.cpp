/*
 * Pins values that other code can rely on: colour transforms and background colours, the bit
 * operations of BallType, and the exact wording of texts. The colour tests separate identity from
 * equality, since some constants must be one object under two names while others only look alike.
 * The BallType tests start from a fresh object and follow its bits through add, remove and clear.
 */
#include "config/Constant.h"
#include "config/Strings.h"
#include "model/BallType.h"

#include <gtest/gtest.h>

namespace {

using platform::ColorTransform;
using zorvath::BallType;
using zorvath::Constant;

TEST(Constant, SpeedTintsAreTheVeryColourObjectsTheyName)
{
    // Addresses are compared because a copy with the same channels would pass a check by value.
    // Each speed name must therefore stay a reference to its colour, not become an object of its
    // own.
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_FAST, &Constant::COLOR_TRANSFORM_RED);
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_MEDIUM, &Constant::COLOR_TRANSFORM_ORANGE);
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_SLOW, &Constant::COLOR_TRANSFORM_GREEN);
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_RANDOM, &Constant::COLOR_TRANSFORM_GREY);
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_BOWLO_FAST, &Constant::COLOR_TRANSFORM_BOWLO_RED);
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_BOWLO_MEDIUM, &Constant::COLOR_TRANSFORM_BOWLO_ORANGE);
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_BOWLO_SLOW, &Constant::COLOR_TRANSFORM_BOWLO_GREEN);
    EXPECT_EQ(&Constant::COLOR_TRANSFORM_BOWLO_RANDOM, &Constant::COLOR_TRANSFORM_BOWLO_GREY);
    // Same colour, two objects: the HUD orange and the machine's orange stay apart.
    EXPECT_EQ(Constant::COLOR_TRANSFORM_ORANGE, Constant::COLOR_TRANSFORM_BOWLO_ORANGE);
    EXPECT_NE(&Constant::COLOR_TRANSFORM_ORANGE, &Constant::COLOR_TRANSFORM_BOWLO_ORANGE);
}

TEST(Constant, TintValuesTable)
{
    struct Case {
        const char* name;
        // A reference, so each row checks the constant itself and not a copy.
        const ColorTransform& tint;
        ColorTransform expected;
    };
    // Each row gives four multipliers for red, green, blue and alpha, then four offsets in the
    // same order. A flat tint has colour multipliers of 0, so only the offsets show: 255, 165, 0
    // is 0xFFA500. The dim and dimReverse factors cancel, as 0.2 x 5 = 1. Green at 204 and
    // greenHud at 202 are close but must not be merged.
    const Case cases[] = {
        { "standard", Constant::COLOR_TRANSFORM_STANDARD, { 1, 1, 1, 1, 0, 0, 0, 0 } },
        { "red", Constant::COLOR_TRANSFORM_RED, { 0, 0, 0, 1, 255, 0, 0, 0 } },
        { "orange", Constant::COLOR_TRANSFORM_ORANGE, { 0, 0, 0, 1, 255, 165, 0, 0 } },
        { "green", Constant::COLOR_TRANSFORM_GREEN, { 0, 0, 0, 1, 0, 204, 0, 0 } },
        { "grey", Constant::COLOR_TRANSFORM_GREY, { 0, 0, 0, 1, 102, 102, 102, 0 } },
        { "blue", Constant::COLOR_TRANSFORM_BLUE, { 0, 0, 0, 1, 51, 51, 255, 0 } },
        { "bowloRed", Constant::COLOR_TRANSFORM_BOWLO_RED, { 0, 0, 0, 1, 255, 51, 51, 0 } },
        { "bowloOrange", Constant::COLOR_TRANSFORM_BOWLO_ORANGE, { 0, 0, 0, 1, 255, 165, 0, 0 } },
        { "bowloGreen", Constant::COLOR_TRANSFORM_BOWLO_GREEN, { 0, 0, 0, 1, 0, 255, 0, 0 } },
        { "bowloGrey", Constant::COLOR_TRANSFORM_BOWLO_GREY, { 0, 0, 0, 1, 153, 153, 153, 0 } },
        { "bowloBlue", Constant::COLOR_TRANSFORM_BOWLO_BLUE, { 0, 0, 0, 1, 102, 102, 255, 0 } },
        { "dim", Constant::COLOR_TRANSFORM_DIM, { 0.2, 0.2, 0.2, 1, 0, 0, 0, 0 } },
        { "dimSlight", Constant::COLOR_TRANSFORM_DIM_SLIGHT, { 0.4, 0.4, 0.4, 1, 0, 0, 0, 0 } },
        { "dimReverse", Constant::COLOR_TRANSFORM_DIM_REVERSE, { 5, 5, 5, 1, 0, 0, 0, 0 } },
        { "greenHud", Constant::COLOR_TRANSFORM_GREEN_HUD, { 0, 0, 0, 1, 0, 202, 0, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.tint, c.expected) << c.name;
    // These are packed 0xRRGGBB numbers, not transforms. The first three match the red, orange and
    // green tints, 0xCC being 204. The last is 153 a channel, which is the bowloGrey row and not
    // the 102 of grey.
    EXPECT_EQ(Constant::TIER_BACKGROUND_FAST, 0xFF0000u);
    EXPECT_EQ(Constant::TIER_BACKGROUND_MEDIUM, 0xFFA500u);
    EXPECT_EQ(Constant::TIER_BACKGROUND_SLOW, 0x00CC00u);
    EXPECT_EQ(Constant::TIER_BACKGROUND_RANDOM, 0x999999u);
}

TEST(BallType, IsAOfPlainBallIsFalseWhateverTheSetHolds)
{
    BallType type;
    // isA looks for a shared bit, and the plain value has none to share, so even a new ball
    // answers false. To find out whether a ball is plain, compare value() as the end of this test
    // does.
    EXPECT_FALSE(type.isA(BallType::PLAIN_BALL));
    type.add(BallType::GOLDEN_BALL | BallType::GOLF_BALL | BallType::BASEBALL | BallType::INVISI_BALL
        | BallType::SUPER_BALL);
    EXPECT_FALSE(type.isA(BallType::PLAIN_BALL));
    type.clear();
    EXPECT_EQ(type.value(), BallType::PLAIN_BALL);
}

TEST(BallType, AddAndRemoveTouchOnlyTheirBits)
{
    BallType type;
    type.add(BallType::GOLDEN_BALL);
    type.add(BallType::SUPER_BALL);
    // Adding a flag that is already set changes nothing, where arithmetic addition would carry
    // into another bit.
    type.add(BallType::GOLDEN_BALL);
    EXPECT_EQ(type.value(), BallType::GOLDEN_BALL | BallType::SUPER_BALL);
    // This flag was never set, so removing it must leave the value alone; a toggle would switch it
    // on.
    type.remove(BallType::INVISI_BALL);
    type.remove(BallType::GOLDEN_BALL);
    EXPECT_FALSE(type.isA(BallType::GOLDEN_BALL));
    EXPECT_TRUE(type.isA(BallType::SUPER_BALL));
    // Two bits at once: either one set is enough.
    EXPECT_TRUE(type.isA(BallType::GOLF_BALL | BallType::SUPER_BALL));
    EXPECT_FALSE(type.isA(BallType::GOLF_BALL | BallType::BASEBALL));
}

TEST(Strings, BannerAndMessageTexts)
{
    using zorvath::Strings;
    // Texts are compared whole, so a change of capitals, spacing or punctuation fails here.
    EXPECT_EQ(Strings::TIER_BRANTIMORE, "ZORVATH");
    EXPECT_EQ(Strings::TIER_SUPER_SIXTY_SECS, "SUPER 60s");
    EXPECT_EQ(Strings::TIER_SIX, "GREAT SHOT!");
    EXPECT_EQ(Strings::TIER_SIX_BASEBALL, "HOME RUN!");
    EXPECT_EQ(Strings::AD_VIDEO_FAILURE, "Sorry there was a problem playing the video.");
    EXPECT_EQ(Strings::AD_NOT_COMPLETED, "Sorry the video was not completed successfully.");
    EXPECT_EQ(Constant::TV_BASEBALL, "superbat");
}

} // namespace
