/*
 * Moves four beams through one shared frame number, swapping them for rendered images whenever
 * they stand still. Playing subscribes to the tick, and each update adds to the time, derives the
 * frame from it and poses the beams. A still pose sets the frame first and then asks for the
 * images, because these are made from the current frame.
 */
#include "display/SearchlightAnimator.h"

#include "art/scene/stadium/StadiumColours.h"
#include "display/FrameAtTime.h"
#include "platform/Error.h"

#include <string>

namespace zorvath {

SearchlightAnimator::SearchlightAnimator(
    platform::Signal<double>& tickSignal, const std::optional<platform::Rect>& shownPart)
    : tick(tickSignal)
    , shown(shownPart)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const std::string name = "light" + std::to_string(i + 1);
        beams[i] = dynamic_cast<art::stadium::SearchlightBeam*>(getChildByName(name));
        if (beams[i] == nullptr)
            throw platform::Error("the searchlights lack their beam \"" + name + "\"");
    }
    // The first beam's length sets the loop for all four.
    totalFrames = beams[0]->totalFrames();
}

void SearchlightAnimator::playFromStart()
{
    animationTime = 0;
    showSweep(true);
    showBeams(1);
    playing = true;
    tick.add(this, &SearchlightAnimator::update);
    setVisible(true);
}

// A clip of one frame has no middle but its only frame.
void SearchlightAnimator::showMiddleFrame()
{
    showBeams(middleFrameOf(totalFrames));
    // The tick listener is left on here; the next update sees the flag down and takes it off.
    playing = false;
    showSweep(false);
    setVisible(true);
}

void SearchlightAnimator::showNothing()
{
    stop();
    setVisible(false);
}

void SearchlightAnimator::showFirstFrame()
{
    showBeams(1);
    playing = false;
    showSweep(false);
    setVisible(true);
}

void SearchlightAnimator::update(double seconds)
{
    if (!playing) {
        stop();
        return;
    }
    animationTime += seconds;
    showBeams(frameAtTime(animationTime, FRAME_RATE, totalFrames));
    // Reaching the last frame returns to frame 1 within the same tick, and any time beyond it is
    // dropped.
    if (animationFrame == totalFrames) {
        animationTime = 0;
        showBeams(1);
    }
}

void SearchlightAnimator::showBeams(int frame)
{
    animationFrame = frame;
    for (auto* beam : beams)
        beam->gotoAndStop(frame);
}

// The images of a pose are made once it is shown still and kept until another pose is.
void SearchlightAnimator::showSweep(bool sweeping)
{
    // Frames start at 1 and stillFrame at 0, so the first still pose is rendered; asking for the
    // same pose again reuses its images.
    if (!sweeping && stillFrame != animationFrame) {
        for (std::size_t i = 0; i < beams.size(); ++i) {
            if (stills[i])
                removeChild(*stills[i]);
            std::optional<platform::Rect> within;
            // Moves the visible part into the beam's own coordinates: with the part at x 0 and a
            // beam at x 100, it starts at -100.
            if (shown)
                within = platform::Rect { shown->x - beams[i]->x(), shown->y - beams[i]->y(), shown->width,
                    shown->height };
            stills[i] = std::make_unique<platform::TintedArtImage>(
                beams[i]->posedAt(animationFrame), art::stadium::colours::SEARCHLIGHT, within);
            stills[i]->setX(beams[i]->x());
            stills[i]->setY(beams[i]->y());
            // Taking the beam's own index keeps each image at that beam's depth among the others.
            addChildAt(*stills[i], getChildIndex(*beams[i]));
        }
        stillFrame = animationFrame;
    }
    for (std::size_t i = 0; i < beams.size(); ++i) {
        beams[i]->setVisible(sweeping);
        if (stills[i])
            stills[i]->setVisible(!sweeping);
    }
}

void SearchlightAnimator::stop()
{
    tick.remove(this, &SearchlightAnimator::update);
    playing = false;
}

} // namespace zorvath
