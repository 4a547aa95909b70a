/*
 * Drives the two HUD panels and checks what they show: the crosses for lost lives on the left, the
 * speed bar on the right. The lives tests share a fixture that collects the animator's clip
 * players and reduces each to hidden, playing or at its last frame. Time moves only when a test
 * runs frames on the manual clock, so a state read straight after showLives is the one before any
 * further tick. The speed panel takes no tick and is read directly after setSpeed.
 */
#include "display/HudLeftLivesAnimator.h"
#include "display/HudRightSpeedAnimator.h"

#include "SceneFixture.h"

#include "art/scene/hud/LifeCross.h"
#include "config/Constant.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

enum class Cross { Hidden, Plays, Last };

class HudLeftLivesAnimatorTest : public testing::Test {
protected:
    HudLeftLivesAnimatorTest()
    {
        // Players are stored in child order, so index 0 is the first cross to appear. A fourth
        // player would make at() throw; fewer than three are caught by the count check in the
        // table test.
        for (int i = 0; i < lives.numChildren(); ++i) {
            if (auto* player = dynamic_cast<engine::ClipAnimation*>(lives.getChildAt(i)))
                crosses.at(count++) = player;
        }
    }

    [[nodiscard]] Cross cross(int index) const
    {
        const auto& player = *crosses.at(static_cast<std::size_t>(index));
        const auto& clip = dynamic_cast<const platform::TimelineClip&>(*player.getChildAt(0));
        if (!clip.visible())
            return Cross::Hidden;
        if (player.playing && clip.currentFrame() == 1)
            return Cross::Plays;
        // A visible clip short of its last frame reads as Plays even when its player has stopped,
        // so tests that care about movement also look at `playing`.
        return clip.currentFrame() == art::LifeCross::FRAMES ? Cross::Last : Cross::Plays;
    }
    [[nodiscard]] std::array<Cross, 3> crossStates() const { return { cross(0), cross(1), cross(2) }; }

    SceneTicks scene;
    // Declared after `scene`, because its initializer takes the tick from it.
    HudLeftLivesAnimator lives { scene.fixedTick() };
    std::array<engine::ClipAnimation*, 3> crosses {};
    std::size_t count { 0 };
};

TEST_F(HudLeftLivesAnimatorTest, CrossesFollowTheLivesTable)
{
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(crossStates(), (std::array { Cross::Hidden, Cross::Hidden, Cross::Hidden }));
    struct Row {
        int lives;
        bool animate;
        std::array<Cross, 3> crosses;
    };
    // The rows run in order on one animator, each starting from what the row before left. With n
    // lives, 3 - n crosses show: 1 life gives two, and only the newest of them plays when
    // animated.
    const Row rows[] {
        { 2, true, { Cross::Plays, Cross::Hidden, Cross::Hidden } },
        { 1, true, { Cross::Last, Cross::Plays, Cross::Hidden } },
        { 0, true, { Cross::Last, Cross::Last, Cross::Plays } },
        { 3, false, { Cross::Hidden, Cross::Hidden, Cross::Hidden } },
        { 2, false, { Cross::Last, Cross::Hidden, Cross::Hidden } },
        { 1, false, { Cross::Last, Cross::Last, Cross::Hidden } },
        { 0, false, { Cross::Last, Cross::Last, Cross::Last } },
        { 3, true, { Cross::Hidden, Cross::Hidden, Cross::Hidden } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lives);
        lives.showLives(row.lives, row.animate);
        EXPECT_EQ(crossStates(), row.crosses);
        // 300 ms, enough for a new cross to reach its end; otherwise the next row would still find
        // it playing instead of at its last frame.
        scene.frames(30);
    }
}

TEST_F(HudLeftLivesAnimatorTest, TheSameNumberAgainAndAFirstZeroDoNothing)
{
    lives.showLives(0);
    EXPECT_EQ(crossStates(), (std::array { Cross::Hidden, Cross::Hidden, Cross::Hidden }));
    lives.showLives(2);
    scene.frames(100);
    EXPECT_EQ(cross(0), Cross::Last);
    lives.showLives(2);
    EXPECT_EQ(cross(0), Cross::Last);
    EXPECT_FALSE(crosses[0]->playing);
}

TEST_F(HudLeftLivesAnimatorTest, AnExtraLifeAtGameOverShowsTwoCrossesStill)
{
    // Three lives are shown first because a zero on a fresh panel is ignored.
    lives.showLives(3);
    lives.showLives(0);
    scene.frames(100);
    lives.showLives(1, false);
    EXPECT_EQ(crossStates(), (std::array { Cross::Last, Cross::Last, Cross::Hidden }));
}

TEST_F(HudLeftLivesAnimatorTest, ACrossStillPlayingPlaysOnToItsEnd)
{
    lives.showLives(2);
    scene.frames(2);
    lives.showLives(1);
    EXPECT_TRUE(crosses[0]->playing);
    scene.frames(100);
    EXPECT_FALSE(crosses[0]->playing);
    EXPECT_EQ(crossStates(), (std::array { Cross::Last, Cross::Last, Cross::Hidden }));
}

TEST(HudRightSpeedAnimator, TintsAndSizesTheBarByPace)
{
    HudRightSpeedAnimator panel;
    struct Case {
        int speed;
        platform::ColorTransform tint;
        double length;
    };
    for (const Case& c : { Case { Constant::SPEED_SLOW, Constant::COLOR_TRANSFORM_SLOW, 0.33 },
             Case { Constant::SPEED_MEDIUM, Constant::COLOR_TRANSFORM_MEDIUM, 0.66 },
             Case { Constant::SPEED_FAST, Constant::COLOR_TRANSFORM_FAST, 1 },
             Case { Constant::SPEED_RANDOM, Constant::COLOR_TRANSFORM_RANDOM, 1 } }) {
        // Starts from another speed, so that each case is a real change: medium is reached from
        // slow, the others from medium.
        panel.setSpeed(Constant::SPEED_MEDIUM == c.speed ? Constant::SPEED_SLOW : Constant::SPEED_MEDIUM);
        panel.setSpeed(c.speed);
        EXPECT_EQ(panel.bar().colorTransform(), c.tint);
        EXPECT_EQ(panel.bar().scaleX(), c.length);
    }
    panel.setSpeed(Constant::SPEED_SLOW);
    for (const int code : { -1, 4, 99 })
        panel.setSpeed(code);
    // Codes outside the known speeds leave the last valid tint and length in place.
    EXPECT_EQ(panel.bar().colorTransform(), Constant::COLOR_TRANSFORM_SLOW);
    EXPECT_EQ(panel.bar().scaleX(), 0.33);
}

} // namespace
