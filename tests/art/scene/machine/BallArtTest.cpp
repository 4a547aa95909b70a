#include "art/scene/MachineArtChecks.h"
#include "art/scene/machine/BallDrawing.h"

#include <gtest/gtest.h>

namespace zorvath::art {
namespace {

using namespace checks;

const char* const BALL_SYMBOLS[] { "Ball", "GoldenBall", "GolfBall", "SuperBall", "BaseBall", "BallShadow" };

TEST(BallArt, EverySymbolIsAStillThatRendersAtBothScales)
{
    for (const char* name : BALL_SYMBOLS) {
        ASSERT_TRUE(ArtCatalogue::standard().has(name)) << name;
        EXPECT_EQ(asClip(*create(name)).totalFrames(), 1) << name;
        for (const double scale : { 0.1, 1.0, 2.6 })
            expectRendersEveryFrame(name, scale);
    }
}

// The animator sets each sprite's width and height from the path: the drawing must stay centred
// on the registration point, or stretching would move the ball off its path.
TEST(BallArt, StretchingKeepsEverySpriteCentredOnItsPathPosition)
{
    for (const char* name : BALL_SYMBOLS) {
        auto sprite = create(name);
        for (const auto& [w, h] : { std::pair { 3.0, 3.0 }, std::pair { 40.0, 40.1 }, std::pair { 20.0, 10.0 } }) {
            sprite->setWidth(w);
            sprite->setHeight(h);
            const platform::Rect placed = sprite->boundsInParent();
            EXPECT_NEAR(placed.x + placed.width / 2, 0, 1e-9) << name;
            EXPECT_NEAR(placed.y + placed.height / 2, 0, 1e-9) << name;
            EXPECT_NEAR(placed.width, w, 1e-9) << name;
            EXPECT_NEAR(placed.height, h, 1e-9) << name;
        }
    }
}

TEST(BallArt, BallsAreRoundAndTheShadowTwiceAsWideAsTall)
{
    for (const char* name : { "Ball", "GoldenBall", "GolfBall", "SuperBall", "BaseBall" }) {
        const platform::Rect bounds = create(name)->getBounds();
        EXPECT_DOUBLE_EQ(bounds.width, bounds.height) << name;
    }
    // The seam lies inside the ball's outline: nothing sticks out of the disc.
    EXPECT_NEAR(create("Ball")->getBounds().width, 2 * balldrawing::RADIUS, 1e-6);
    const platform::Rect shadow = create("BallShadow")->getBounds();
    EXPECT_DOUBLE_EQ(shadow.width, 2 * shadow.height);
}

// The plain ball doubles as the glowing ball of the blacked-out stadium, so it must stay bright;
// the shadow must let the grass show through.
TEST(BallArt, PlainBallIsBrightAndTheShadowTranslucent)
{
    const auto ball = renderAt(*create("Ball"), 0.4, 20, 20, 40, 40);
    const std::uint32_t middle = ball->getPixel32(20, 20);
    EXPECT_EQ(alphaOf(middle), 255u);
    EXPECT_GT(channel(middle, 16), 180u);

    const auto shadow = renderAt(*create("BallShadow"), 0.4, 20, 20, 40, 40);
    const std::uint32_t core = shadow->getPixel32(20, 20);
    EXPECT_GT(alphaOf(core), 60u);
    EXPECT_LT(alphaOf(core), 230u);
}

} // namespace
} // namespace zorvath::art
