#pragma once

#include "art/scene/stadium/Searchlights.h"
#include "platform/Signal.h"
#include "platform/TimelineClip.h"
#include "platform/TintedArtImage.h"

#include <array>
#include <memory>
#include <optional>

namespace zorvath {

// Four searchlight beams swept together on the fixed tick, looping while `playing`. Standing still
// they are shown from images of their pose on whole pixels, which the stage's renderer can
// compose in part; sweeping they are drawn as vector art.
class SearchlightAnimator : public art::stadium::Searchlights, public platform::Subscriber {
public:
    // `shown`, in the animator's own units, is the part of the beams that can show (the stage).
    explicit SearchlightAnimator(
        platform::Signal<double>& tick, const std::optional<platform::Rect>& shown = std::nullopt);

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
    // The beams as vector art, or from images of their pose.
    void showSweep(bool sweeping);

    platform::Signal<double>& tick;
    std::array<art::stadium::SearchlightBeam*, 4> beams {};
    std::array<std::unique_ptr<platform::TintedArtImage>, 4> stills {};
    int stillFrame { 0 };
    std::optional<platform::Rect> shown;
    int totalFrames { 1 };
    double animationTime { 0 };
    int animationFrame { 1 };
};

} // namespace zorvath
