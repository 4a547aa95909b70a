#include "BuiltDisplay.h"

#include "config/Constant.h"
#include "config/Timelines.h"
#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "model/BallType.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using zorvath_display_test::BuiltDisplay;

// The whole scene while a ball is bowled and flies and the next one starts, with the tiers'
// banner going in and out in new colours and the searchlights shown and hidden about it: a
// renderer that composes only what changed shows, frame after frame, what a fresh render of the
// scene shows.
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
    const std::pair<int, std::function<void()>> changes[] = {
        { 20, [&] { display.showTiersStaticForSpeed("FAST", zorvath::Constant::SPEED_FAST); } },
        { 34, [&] { display.showSearchlights(); } },
        { 50, [&] { display.showScore(6, 1, 1); } },
        { 62, [&] { display.hideTiers(); } },
        { 76, [&] { display.showTiersStaticForSpeed("SLOW", zorvath::Constant::SPEED_SLOW); } },
        { 90, [&] { display.hideSearchlights(); } },
        { 104, [&] { display.showTiersText("SUPER 60s", 0x000000, 0xFFFFFF); } },
    };
    for (int frame = 0; frame < 130; ++frame) {
        for (const auto& [at, change] : changes) {
            if (at == frame)
                change();
        }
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
