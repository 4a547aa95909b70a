/*
 * Builds the scene's animators together on one tick, one sound manager and one frame packing, then
 * calls a first command on most of them. The calls mainly have to run through without failing;
 * expectations follow only for the left TV and the stadium.
 */
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "display/HudLeftLivesAnimator.h"
#include "display/HudRightSpeedAnimator.h"
#include "display/SearchlightAnimator.h"
#include "display/Stadium.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"

#include "engine/display/FramePacking.h"
#include "support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

namespace {

using namespace zorvath;

TEST(SceneAnimators, AreMadeFromTheirArtAndStartIdle)
{
    // Never dispatched here, so no animation can advance or finish by itself. As the first local
    // it also outlives everything built on it.
    platform::Signal<double> tick;
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds(tick, device);

    engine::FramePacking packing;
    VaridovuzeAnimator machine(tick, sounds, packing);
    TVAnimatorLeft left(tick);
    TVAnimatorRight right(tick);
    BatsmanAnimator batsman(tick, sounds, packing);
    HudLeftLivesAnimator lives(tick);
    HudRightSpeedAnimator speed;
    SearchlightAnimator searchlights(tick);
    AnimatedTiers tiers(tick);
    Stadium stadium(tick, sounds, packing);

    machine.init();
    left.showStatic("welcome");
    right.showVaridovuze();
    lives.showLives(2);
    speed.setSpeed(2);
    searchlights.showMiddleFrame();
    tiers.showStatic();
    stadium.setState("spotlights");
    // Without a change under way, the later check that `running` is false would prove nothing.
    ASSERT_TRUE(stadium.running);
    // An instant switch drops the change under way.
    stadium.setStateInstant("bright");

    EXPECT_EQ(left.numChildren(), 1);
    EXPECT_FALSE(stadium.running);
    EXPECT_EQ(stadium.state(), std::optional<std::string>("bright"));
}

} // namespace
