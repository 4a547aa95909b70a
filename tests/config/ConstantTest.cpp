/*
 * Checks the shared colour tints, the ball type bit set and the texts shown to the player. Tints
 * are tested in two ways: by address, where one name must be an alias of another, and by running
 * sample pixels through transformArgb, where the resulting colour matters. The ball type tests
 * treat the type as a set of flags that can be combined, with the plain ball as the empty set.
 */
#include "config/Constant.h"
#include "config/Strings.h"
#include "model/BallType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>

namespace {

using platform::ColorTransform;
using zorvath::BallType;
using zorvath::Constant;

TEST(Constant, SpeedTintsAreTheVeryColourObjectsTheyName)
{
    // Addresses are compared because equal colours in separate objects would satisfy a comparison
    // by value. Code that tells tints apart by address relies on this.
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

TEST(Constant, SolidTintsPaintTheirColourAndKeepTheArtsTransparency)
{
    // The pairs hold references, so the constants themselves are tested and not copies.
    const std::pair<const char*, const ColorTransform&> tints[] = {
        { "red", Constant::COLOR_TRANSFORM_RED },
        { "orange", Constant::COLOR_TRANSFORM_ORANGE },
        { "green", Constant::COLOR_TRANSFORM_GREEN },
        { "grey", Constant::COLOR_TRANSFORM_GREY },
        { "blue", Constant::COLOR_TRANSFORM_BLUE },
        { "bowloRed", Constant::COLOR_TRANSFORM_BOWLO_RED },
        { "bowloOrange", Constant::COLOR_TRANSFORM_BOWLO_ORANGE },
        { "bowloGreen", Constant::COLOR_TRANSFORM_BOWLO_GREEN },
        { "bowloGrey", Constant::COLOR_TRANSFORM_BOWLO_GREY },
        { "bowloBlue", Constant::COLOR_TRANSFORM_BOWLO_BLUE },
        { "greenHud", Constant::COLOR_TRANSFORM_GREEN_HUD },
    };
    // Matched to the tints by position, so a tint added above needs its colour at the same place
    // here.
    const std::uint32_t colours[] = { 0xFF0000, 0xFFA500, 0x00CC00, 0x666666, 0x3333FF, 0xFF3333, 0xFFA500, 0x00FF00,
        0x999999, 0x6666FF, 0x00CA00 };
    for (std::size_t i = 0; i < std::size(tints); ++i) {
        const auto& [name, tint] = tints[i];
        // Opaque black, half-transparent white and a faint mixed colour. The art's own colour must
        // vanish and its alpha stay: 0x4012AB34 under the red tint becomes 0x40FF0000.
        for (const std::uint32_t art : { 0xFF000000u, 0x80FFFFFFu, 0x4012AB34u })
            EXPECT_EQ(tint.transformArgb(art), (art & 0xFF000000u) | colours[i]) << name << " over " << std::hex << art;
    }
    // A banner shows the colour the pace's tint paints; the random pace's is the machine's grey.
    auto painted = [](const ColorTransform& tint) { return tint.transformArgb(0xFF000000u) & 0xFFFFFFu; };
    EXPECT_EQ(Constant::TIER_BACKGROUND_FAST, painted(Constant::COLOR_TRANSFORM_FAST));
    EXPECT_EQ(Constant::TIER_BACKGROUND_MEDIUM, painted(Constant::COLOR_TRANSFORM_MEDIUM));
    EXPECT_EQ(Constant::TIER_BACKGROUND_SLOW, painted(Constant::COLOR_TRANSFORM_SLOW));
    // Compared with the machine's grey, 0x999999. The other random tint paints 0x666666 and would
    // fail here.
    EXPECT_EQ(Constant::TIER_BACKGROUND_RANDOM, painted(Constant::COLOR_TRANSFORM_BOWLO_RANDOM));
}

TEST(Constant, DimmingTintsScaleTheArtAndTheReverseUndoesTheDim)
{
    EXPECT_EQ(Constant::COLOR_TRANSFORM_STANDARD.transformArgb(0x80123456u), 0x80123456u);
    EXPECT_EQ(Constant::COLOR_TRANSFORM_DIM.transformArgb(0xFFFFFFFFu), 0xFF333333u); // a fifth of 255
    // 0x66 is 102, two fifths of 255, and the alpha 0xC0 is untouched.
    EXPECT_EQ(Constant::COLOR_TRANSFORM_DIM_SLIGHT.transformArgb(0xC0FFFFFFu), 0xC0666666u);
    // The transforms are joined before a pixel is touched. In two passes 0x66, which is 102, would
    // dim to 20.4, lose its fraction as a byte and come back as 100.
    const ColorTransform undone = Constant::COLOR_TRANSFORM_DIM_REVERSE.concat(Constant::COLOR_TRANSFORM_DIM);
    for (const std::uint32_t art : { 0xFF336699u, 0x80FFFFFFu, 0xFF0000FFu })
        EXPECT_EQ(undone.transformArgb(art), art) << std::hex << art;
}

TEST(BallType, IsAOfPlainBallIsFalseWhateverTheSetHolds)
{
    BallType type;
    // The plain ball is the value of a cleared set, so it has no flag for isA to find. Asking
    // whether a ball is plain takes a comparison with value().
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
    type.add(BallType::GOLDEN_BALL);
    // The second add of the golden flag changes nothing, so adds are not counted and one remove is
    // enough.
    EXPECT_EQ(type.value(), BallType::GOLDEN_BALL | BallType::SUPER_BALL);
    // Removing a flag that is absent must not set it, which a toggle would do.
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
    // Texts are pinned letter for letter, so a change of wording has to be made here too.
    EXPECT_EQ(Strings::TIER_BRANTIMORE, "ZORVATH");
    EXPECT_EQ(Strings::TIER_SUPER_SIXTY_SECS, "SUPER 60s");
    EXPECT_EQ(Strings::TIER_SIX, "GREAT SHOT!");
    EXPECT_EQ(Strings::TIER_SIX_BASEBALL, "HOME RUN!");
    EXPECT_EQ(Strings::AD_VIDEO_FAILURE, "Sorry there was a problem playing the video.");
    EXPECT_EQ(Strings::AD_NOT_COMPLETED, "Sorry the video was not completed successfully.");
    EXPECT_EQ(Constant::TV_BASEBALL, "superbat");
}

} // namespace
