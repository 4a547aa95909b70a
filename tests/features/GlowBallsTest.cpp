#include "flow/game/GameFlowFixture.h"

#include "config/LevelTypeIds.h"
#include "display/BallAnimator.h"
#include "model/Delivery.h"
#include "platform/BitmapData.h"
#include "states/delivery/BallApproaching.h"
#include "states/delivery/DeliveryManager.h"
#include "states/game/InitDelivery.h"

#include <gtest/gtest.h>

#include <array>

namespace zorvath_flow_test {
namespace {

using zorvath::LevelTypeIds;

// The colour the player sees at the middle of the ball in play, half a second after the release.
std::uint32_t ballColourOn(int levelType)
{
    GameFlowFixture::Options o;
    o.levelType = levelType;
    o.flow.width = 1920;
    o.flow.height = 1080;
    GameFlowFixture fx(o);
    fx.playFrom<zorvath::InitDelivery>(levelType);
    zorvath::DeliveryManager* ball = fx.state<zorvath::InitDelivery>().deliveryManager();
    EXPECT_NE(ball, nullptr);
    if (ball == nullptr)
        return 0;
    EXPECT_TRUE(fx.f.runUntil(
        [&] { return ball->fsm.currentIs<zorvath::BallApproaching>() && ball->delivery.ballTimePassed > 0.5; }, 10));
    const platform::DisplayObject& sprite = ball->ballAnimator.ballSprite();
    EXPECT_TRUE(sprite.visible());
    // Its registration point, its middle, on the stage.
    const platform::Matrix onStage = sprite.concatenatedMatrix();
    return fx.f.backend.render().getPixel32(static_cast<int>(onStage.tx), static_cast<int>(onStage.ty));
}

// On a glowing-ball level the ball in play is the white-hot ball of its card and its TV picture,
// not the plain red one; elsewhere the plain ball stays red.
TEST(GlowBalls, TheBallInPlayGlowsWhiteOnAGlowingBallLevelOnly)
{
    const auto channels = [](std::uint32_t argb) {
        return std::array<int, 3> { static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF) };
    };
    const auto glowing = channels(ballColourOn(LevelTypeIds::special_fastStraight_GlowBalls));
    EXPECT_GT(glowing[0], 220);
    EXPECT_GT(glowing[1], 200);
    EXPECT_GT(glowing[2], 150);
    const auto plain = channels(ballColourOn(LevelTypeIds::standard_fastStraight));
    EXPECT_GT(plain[0], plain[1] + 60);
}

} // namespace
} // namespace zorvath_flow_test
