#pragma once

#include "art/scene/stadium/Searchlights.h"
#include "platform/Signal.h"
#include "platform/TimelineClip.h"

#include <array>

namespace zorvath {

// Four searchlight beams swept together on the fixed tick, looping while `playing`.
class SearchlightAnimator : public art::stadium::Searchlights, public platform::Subscriber {
public:
    explicit SearchlightAnimator(platform::Signal<double>& tick);

    void playFromStart();
    // Frame count / 2, at least frame 1; still.
    void showMiddleFrame();
    void showNothing();
    void showFirstFrame();

    bool playing { false };

    static constexpr double FRAME_RATE = 30;
    // Half the count, but never before frame 1.
    [[nodiscard]] static constexpr int middleFrameOf(int frames) { return frames / 2 < 1 ? 1 : frames / 2; }

private:
    void update(double seconds);
    void showBeams(int frame);
    void stop();

    platform::Signal<double>& tick;
    std::array<platform::TimelineClip*, 4> beams {};
    int totalFrames { 1 };
    double animationTime { 0 };
    int animationFrame { 1 };
};

} // namespace zorvath
