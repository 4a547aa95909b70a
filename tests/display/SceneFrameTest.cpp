#include "BuiltDisplay.h"

#include "config/Timelines.h"
#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "model/BallType.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

namespace {

using zorvath_display_test::BuiltDisplay;

// The whole scene while a ball is bowled and flies and the next one starts: a renderer that
// composes only what changed shows, frame after frame, what a fresh render of the scene shows.
TEST(SceneFrame, ComposingOnlyWhatChangedShowsTheWholeSceneAsAFreshRender)
{
    BuiltDisplay& built = BuiltDisplay::get();
    zorvath::GameDisplay& display = built.display;
    display.reset();
    platform::Stage stage(static_cast<int>(BuiltDisplay::STAGE_WIDTH), static_cast<int>(BuiltDisplay::STAGE_HEIGHT));
    stage.addChild(display);
    platform::Signal<double> tick;
    zorvath::BallAnimator ball(display, tick, built.sounds);
    auto bowl = [&] {
        display.varidovuzeBowl();
        display.showBatsmanAnimation("Offdrive0", 1, "", false);
        display.showTvVaridovuze();
        display.tvBowloZoomIn();
        ball.playTimeline(zorvath::Timelines::C_1121, zorvath::BallType::PLAIN_BALL);
    };
    auto again = ball.timelineComplete.connect([&] { bowl(); });
    bowl();

    constexpr double FRAME = 1.0 / 60.0;
    platform::Renderer renderer;
    for (int frame = 0; frame < 130; ++frame) {
        built.advance(FRAME);
        tick.dispatch(FRAME);
        const platform::BitmapData& composed = renderer.render(stage);
        if (frame % 2 == 0) {
            ASSERT_TRUE(composed.equals(platform::Renderer().render(stage))) << "frame " << frame;
        }
    }
    again.reset();
    stage.removeChild(display);
}

} // namespace
