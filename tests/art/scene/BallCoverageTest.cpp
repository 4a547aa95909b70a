#include "art/ArtCatalogue.h"
#include "art/GameLayoutValues.h"
#include "art/SceneAnchors.h"
#include "art/scene/batsman/Stance.h"
#include "art/scene/machine/VaridovuzeMeter.h"

#include "config/Timelines.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zorvath::art {
namespace {

// Pixels per art unit: a 1080-line screen.
constexpr double SCALE = 1080.0 / 410.0;

// The step on which a delivery reaches the bat, by the pace digit of its id.
int batStep(std::string_view name)
{
    switch (name[2]) {
    case '1':
        return 39;
    case '2':
        return 31;
    default:
        return 24;
    }
}

// The "Stance" frame on show `seconds` after the release of a normal bowl at level 1: the clip
// plays from "tap", 0.8 s of game time into the wind-up, at 24 frames a second to its end, and the
// meter releases the ball 0.3167 s plus its own length in.
int stanceFrameAfterRelease(double seconds)
{
    constexpr double SPEED = 1.01;
    const double release = 0.3167 + (VaridovuzeMeter::FRAME_COUNT - 1) / 30.0;
    const double tap = 0.8 / SPEED;
    const int frame = Stance::TAP_FRAME + static_cast<int>(std::floor((release - tap + seconds / SPEED) * 24));
    return std::clamp(frame, 1, Stance::FRAMES);
}

// The fraction of the ball's drawn pixels the batsman in "Stance" leaves showing (weighted by the
// ball's alpha), the ball drawn under him at its path position and size.
class Coverage {
public:
    explicit Coverage(int frame)
        : batsman_(static_cast<int>(std::ceil(888 * SCALE)), static_cast<int>(std::ceil(410 * SCALE)))
    {
        const auto stance = ArtCatalogue::standard().create("Stance");
        dynamic_cast<platform::TimelineClip&>(*stance).gotoAndStop(frame);
        batsman_.draw(*stance,
            platform::Matrix { layout::BATSMAN.scaleX * SCALE, 0, 0, layout::BATSMAN.scaleY * SCALE,
                layout::BATSMAN.x * SCALE, layout::BATSMAN.y * SCALE },
            platform::RenderQuality::medium);
    }

    [[nodiscard]] double uncovered(const BallFrame& frame) const
    {
        const platform::Rect own = ball_->getBounds();
        const double x = PATH_ORIGIN.x + frame.ballX;
        const double y = PATH_ORIGIN.y + frame.ballY;
        const int left = static_cast<int>(std::floor((x - frame.ballWidth / 2) * SCALE)) - 1;
        const int top = static_cast<int>(std::floor((y - frame.ballHeight / 2) * SCALE)) - 1;
        const int width = static_cast<int>(std::ceil(frame.ballWidth * SCALE)) + 3;
        const int height = static_cast<int>(std::ceil(frame.ballHeight * SCALE)) + 3;
        platform::BitmapData image(width, height);
        const double sx = frame.ballWidth / own.width * SCALE;
        const double sy = frame.ballHeight / own.height * SCALE;
        image.draw(*ball_, platform::Matrix { sx, 0, 0, sy, x * SCALE - left, y * SCALE - top },
            platform::RenderQuality::medium);
        double drawn = 0;
        double showing = 0;
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                const double ball = (image.getPixel32(i, j) >> 24) / 255.0;
                const double over = (batsman_.getPixel32(left + i, top + j) >> 24) / 255.0;
                drawn += ball;
                showing += ball * (1 - over);
            }
        }
        return drawn > 0 ? showing / drawn : 1;
    }

private:
    platform::BitmapData batsman_;
    std::unique_ptr<platform::DisplayObject> ball_ { ArtCatalogue::standard().create("Ball") };
};

// The player times the press on the approaching ball: the batsman standing beside its line of
// flight, lifting his bat as it comes, must leave it mostly in view from the release to the bat
// on every delivery.
TEST(BallCoverage, EveryDeliveryLeavesTheBallMostlyUncoveredUpToTheBat)
{
    std::vector<std::unique_ptr<Coverage>> coverages;
    for (int frame = 1; frame <= Stance::FRAMES; ++frame)
        coverages.push_back(std::make_unique<Coverage>(frame));
    std::ostringstream report;
    double worst = 2;
    std::string worstName;
    int deliveries = 0;
    for (const std::string_view name : Timelines::names()) {
        if (!name.starts_with("C_"))
            continue;
        ++deliveries;
        const BallPath path = *Timelines::find(name);
        const int last = std::min<int>(batStep(name), static_cast<int>(path.size()) - 1);
        double least = 2;
        int leastStep = 0;
        for (int step = 0; step <= last; ++step) {
            if (std::isnan(path[step].ballX))
                continue;
            const int frame = stanceFrameAfterRelease(path[step].time);
            const double fraction = coverages[static_cast<std::size_t>(frame - 1)]->uncovered(path[step]);
            if (fraction < least) {
                least = fraction;
                leastStep = step;
            }
        }
        report << name << " " << std::fixed << std::setprecision(4) << least << " (step " << leastStep << ")\n";
        EXPECT_GE(least, 0.6) << name << " at step " << leastStep;
        if (least < worst) {
            worst = least;
            worstName = std::string(name);
        }
    }
    EXPECT_EQ(deliveries, 29);
    RecordProperty("worst", worstName + " " + std::to_string(worst));
    std::cout << "least uncovered fraction per delivery:\n"
              << report.str() << "worst " << worstName << " " << worst << '\n';
}

} // namespace
} // namespace zorvath::art
