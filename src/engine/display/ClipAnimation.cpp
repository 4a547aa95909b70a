/*
 * Plays a live timeline clip by elapsed time, posing the clip itself where BitmapAnimation draws
 * images. Preparing adopts a clip as a child; the play calls pose it and join the tick, and each
 * tick turns the total time into a frame number until the last frame completes the play. The time
 * and the frame number are set together on each jump, so that ticks go on from the frame shown.
 */
#include "engine/display/ClipAnimation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void switchPointerInputOff(platform::DisplayObjectContainer& object)
{
    object.setMouseEnabled(false);
    object.setMouseChildren(false);
}

} // namespace

ClipAnimation::ClipAnimation(platform::Signal<double>& tickSignal)
    : tick(tickSignal)
{
    switchPointerInputOff(*this);
}

void ClipAnimation::prepareClip(platform::TimelineClip& newClip, double rate)
{
    clip = &newClip;
    frameRate = rate;
    switchPointerInputOff(newClip);
    totalFrames = static_cast<std::uint32_t>(std::max(newClip.totalFrames(), 0));
    animationTime = 0;
    animationFrame = 0;
    addChild(newClip);
}

void ClipAnimation::showNothing()
{
    stop();
    if (clip)
        clip->setVisible(false);
}

void ClipAnimation::showFirstFrame()
{
    if (!hasClip())
        return;
    animationTime = 0;
    showFrame(1);
    stop();
}

void ClipAnimation::showLastFrame()
{
    if (!hasClip())
        return;
    clip->gotoAndStop(static_cast<int>(totalFrames));
    clip->setVisible(true);
}

void ClipAnimation::showLabel(const std::string& label)
{
    if (!jumpToLabel(label))
        return;
    stop();
    clip->setVisible(true);
}

void ClipAnimation::playFromStart()
{
    if (!hasClip())
        return;
    animationTime = 0;
    showFrame(1);
    play();
}

void ClipAnimation::playFromLabel(const std::string& label)
{
    if (!jumpToLabel(label))
        return;
    play();
    clip->setVisible(true);
}

void ClipAnimation::update(double seconds)
{
    if (!playing || !hasClip() || seconds < 0)
        return;
    animationTime += seconds;
    animationFrame = frameFor(animationTime);
    // Posing again a frame shown already would draw it anew: a clip slower than the tick
    // would be composed again on every tick it holds.
    if (clip->currentFrame() != static_cast<int>(animationFrame))
        clip->gotoAndStop(static_cast<int>(animationFrame));
    // The play ends on the tick that reaches the last frame, without holding it for a frame's
    // length.
    if (animationFrame == totalFrames)
        onAnimationComplete();
}

void ClipAnimation::onAnimationComplete()
{
    if (loop) {
        playFromStart();
        return;
    }
    // Leaves the tick before telling listeners: stopping afterwards would undo a play that a
    // listener had just started.
    stop();
    animationComplete.dispatch();
}

std::uint32_t ClipAnimation::frameFor(double time) const
{
    // At 10 frames a second, 0.25 seconds give the floor of 3.5, frame 3. A time past the end, or
    // one that is not a number, fails the test below and gives the last frame before any
    // conversion to an integer.
    const double frame = std::floor(time * frameRate + 1);
    if (!(frame < totalFrames))
        return totalFrames;
    return frame < 1 ? 1 : static_cast<std::uint32_t>(frame);
}

bool ClipAnimation::jumpToLabel(const std::string& label)
{
    if (!hasClip())
        return false;
    const auto& labels = clip->currentLabels();
    // Looked up first, so an unknown label leaves the clip, the time and any play as they were,
    // unlike in BitmapAnimation, which goes to the last frame.
    const bool known = std::any_of(labels.begin(), labels.end(), [&label](const auto& l) { return l.name == label; });
    if (!known)
        return false;
    clip->gotoAndStop(label);
    animationFrame = static_cast<std::uint32_t>(clip->currentFrame());
    // The start of the labelled frame, so the next tick counts on from it: frame 7 at 30 frames a
    // second gives 0.2.
    animationTime = (animationFrame - 1) / frameRate;
    return true;
}

void ClipAnimation::play()
{
    playing = true;
    tick.add(this, &ClipAnimation::update);
}

void ClipAnimation::stop()
{
    tick.remove(this, &ClipAnimation::update);
    playing = false;
}

// Uses the clip unchecked, so callers test hasClip first. Making it visible undoes showNothing.
void ClipAnimation::showFrame(std::uint32_t frame)
{
    animationFrame = frame;
    clip->gotoAndStop(static_cast<int>(frame));
    clip->setVisible(true);
}

} // namespace engine
