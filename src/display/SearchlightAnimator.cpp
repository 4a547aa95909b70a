#include "display/SearchlightAnimator.h"

#include "display/FrameAtTime.h"
#include "platform/Error.h"

#include <string>

namespace zorvath {

SearchlightAnimator::SearchlightAnimator(platform::Signal<double>& tickSignal)
    : tick(tickSignal)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const std::string name = "light" + std::to_string(i + 1);
        beams[i] = dynamic_cast<platform::TimelineClip*>(getChildByName(name));
        if (beams[i] == nullptr)
            throw platform::Error("the searchlights lack their beam \"" + name + "\"");
    }
    totalFrames = beams[0]->totalFrames();
}

void SearchlightAnimator::playFromStart()
{
    animationTime = 0;
    showBeams(1);
    playing = true;
    tick.add(this, &SearchlightAnimator::update);
    setVisible(true);
}

// A clip of one frame has no middle but its only frame.
void SearchlightAnimator::showMiddleFrame()
{
    showBeams(middleFrameOf(totalFrames));
    playing = false;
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

void SearchlightAnimator::stop()
{
    tick.remove(this, &SearchlightAnimator::update);
    playing = false;
}

} // namespace zorvath
