/*
 * Builds the glow and two text fields once, then rewrites only the words on each frame. The
 * constructor must set result_ and caption_ before a frame is posed, because poseFrame uses both
 * unchecked.
 */
#include "art/scene/tv/ScoreHolder.h"

#include "art/Palette.h"
#include "art/scene/SceneText.h"

namespace zorvath::art {
namespace {

constexpr std::uint32_t RED = 0xFF2A2A;
constexpr std::uint32_t GOLD_GLOW = 0xFFB000;

} // namespace

ScoreHolder::ScoreHolder(bool golden)
    : TimelineClip(5, { { "two", 1 }, { "three", 2 }, { "four", 3 }, { "six", 4 }, { "out", 5 } })
{
    using platform::GradientStop;
    const std::uint32_t colour = golden ? palette::BALL_GOLD : RED;
    const std::uint32_t halo = golden ? GOLD_GLOW : RED;
    glow_.graphics().fill(platform::Path().ellipse(0, -2, 34, 24),
        platform::Paint::radial(0, -2, 34,
            { GradientStop { 0, halo, 0.55 }, GradientStop { 0.55, halo, 0.2 }, GradientStop { 1, halo, 0 } }));
    addChild(glow_);
    result_ = &addText(*this, "", { 30, colour, true }, 0, -5, 72);
    caption_ = &addText(*this, "RUNS", { 7.5, palette::TEXT, true }, 0, 18, 72);
}

void ScoreHolder::poseFrame(int frame)
{
    static const char* const texts[] = { "2", "3", "4", "6", "OUT" };
    const bool out = frame == 5;
    // Frames count from 1 and the array from 0, so frame 4 ("six") reads texts[3], "6". The frame
    // must lie in 1 to 5.
    result_->setText(texts[frame - 1]);
    caption_->setText(out ? "WICKET" : "RUNS");
}

} // namespace zorvath::art
