/*
 * Turns elapsed tick time into a place in a list of timed images. Preparing a sequence packs it
 * and then selects it; showing a moment jumps there and leaves the tick, while playing jumps there
 * and joins it. Each tick of a play adds its step, draws the entry now due, and then either
 * completes or has the coming image decoded. The time, the entry index and the sequence belong
 * together, so selecting resets them as one.
 */
#include "engine/display/BitmapAnimation.h"

#include "engine/display/BitmapConverters.h"
#include "engine/display/FrameDecoder.h"
#include "engine/display/FramePacking.h"

#include <limits>

namespace engine {

BitmapAnimation::BitmapAnimation(platform::Signal<double>& tickSignal, FramePacking& framePacking)
    : tick(tickSignal)
    , packing(framePacking)
{
    setPixelSnapping(true);
    setSmoothing(false);
}

// Defaulted here and not in the header, where FrameDecoder is only declared: the unique_ptr needs
// the whole type to delete it.
BitmapAnimation::~BitmapAnimation() = default;

void BitmapAnimation::prepareClip(platform::TimelineClip& clip, double frameRate, double scaleX, double scaleY)
{
    prepareFrames(convertClipToBitmaps(clip, frameRate, scaleX, scaleY));
}

void BitmapAnimation::prepareFrames(BitmapFrames frames)
{
    packing.pack(frames);
    selectSequence(std::make_shared<const BitmapFrames>(std::move(frames)));
}

// A play under way is not stopped: its next tick goes on from time 0 of the new sequence.
void BitmapAnimation::selectSequence(std::shared_ptr<const BitmapFrames> frames)
{
    bitmapFrames = std::move(frames);
    totalFrames = bitmapFrames ? static_cast<std::uint32_t>(bitmapFrames->frames.size()) : 0;
    animationTime = 0;
    animationFrame = 0;
}

void BitmapAnimation::showNothing()
{
    stop();
    setBitmapData(nullptr);
}

void BitmapAnimation::showFirstFrame()
{
    if (jumpToTime(0))
        stop();
}

void BitmapAnimation::showLastFrame()
{
    if (totalFrames == 0)
        return;
    stop();
    jumpToTime(bitmapFrames->frames[totalFrames - 1].time);
}

void BitmapAnimation::showLabel(const std::string& label)
{
    if (jumpToTime(labelTime(label)))
        stop();
}

void BitmapAnimation::showTime(double seconds)
{
    if (jumpToTime(seconds))
        stop();
}

void BitmapAnimation::playFromStart()
{
    if (jumpToTime(0))
        play();
}

void BitmapAnimation::playFromLabel(const std::string& label)
{
    if (jumpToTime(labelTime(label)))
        play();
}

void BitmapAnimation::playFromTime(double seconds)
{
    if (jumpToTime(seconds))
        play();
}

void BitmapAnimation::update(double seconds)
{
    if (!playing || totalFrames == 0 || seconds < 0)
        return;
    animationTime += seconds;
    lastStep = seconds;
    const auto& frames = bitmapFrames->frames;
    // Time only grows during a play, so the scan resumes at the current entry. With entries at 0,
    // 0.1 and 0.3 and a time of 0.2, it stops at index 2 and entry 1 is drawn.
    std::uint32_t i = animationFrame;
    // Written as "not later" so that a time that is not a number passes every frame.
    while (i < totalFrames && !(frames[i].time > animationTime))
        ++i;
    animationFrame = i == 0 ? 0 : i - 1;
    drawFrame(frames[animationFrame]);
    if (i == totalFrames)
        onAnimationComplete();
    else
        decodeNext();
}

void BitmapAnimation::onAnimationComplete()
{
    // A loop restarts at time 0, dropping any overshoot, and does not dispatch the signal.
    if (loop) {
        playFromStart();
        return;
    }
    stop();
    animationComplete.dispatch();
}

void BitmapAnimation::play()
{
    playing = true;
    tick.add(this, &BitmapAnimation::update);
    // Clears the step of an earlier play, so that the first look ahead takes just the next entry.
    lastStep = 0;
    decodeNext();
}

void BitmapAnimation::decodeNext()
{
    if (totalFrames == 0)
        return;
    const auto& frames = bitmapFrames->frames;
    // The frame a step as long as the last would reach, and at least the one after this.
    const double reached = animationTime + lastStep;
    // With entries at 0, 0.1, 0.2 and 0.3, a time of 0.05 and a last step of 0.2 reach 0.25, so
    // entry 2 is decoded and entry 1, likely to be skipped, is not.
    std::uint32_t next = animationFrame + 1;
    while (next + 1 < totalFrames && !(frames[next + 1].time > reached))
        ++next;
    if (next >= totalFrames)
        return;
    const std::shared_ptr<const CompressedImage>& image = frames[next].compressed;
    if (!image || image == frames[animationFrame].compressed)
        return;
    if (!decoder)
        decoder = std::make_unique<FrameDecoder>();
    decoder->decodeAhead(image);
}

void BitmapAnimation::stop()
{
    tick.remove(this, &BitmapAnimation::update);
    playing = false;
    // The frame shown keeps its own decoded pieces.
    if (decoder)
        decoder->release();
}

bool BitmapAnimation::jumpToTime(double seconds)
{
    if (totalFrames == 0 || seconds < 0)
        return false;
    animationTime = seconds;
    const auto& frames = bitmapFrames->frames;
    std::uint32_t i = 0;
    while (i < totalFrames && !(frames[i].time > seconds))
        ++i;
    animationFrame = i == 0 ? 0 : i - 1;
    drawFrame(frames[animationFrame]);
    return true;
}

void BitmapAnimation::drawFrame(const BitmapFrame& frame)
{
    frame.showIn(*this);
}

double BitmapAnimation::labelTime(const std::string& label) const
{
    if (bitmapFrames && bitmapFrames->labels) {
        const auto found = bitmapFrames->labels->find(label);
        if (found != bitmapFrames->labels->end())
            return found->second;
    }
    // Not a number is neither below zero nor before any entry, so jumpToTime accepts it and lands
    // on the last entry; a play from there completes on its next tick.
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace engine
