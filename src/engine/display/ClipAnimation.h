#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Signal.h"
#include "platform/TimelineClip.h"

#include <cstdint>
#include <string>

namespace engine {

// Plays a live timeline clip, held as its child, frame by frame from accumulated tick time.
// It listens to its tick only while playing; `animationComplete` comes after it has left the
// tick. Neither the player nor its clip takes pointer input.
//
// Without a clip every call but `showNothing`, and every tick, does nothing; so does a negative
// step. A label the clip lacks leaves the player as it was.
class ClipAnimation : public platform::DisplayObjectContainer, public platform::Subscriber {
public:
    explicit ClipAnimation(platform::Signal<double>& tick);

    virtual void prepareClip(platform::TimelineClip& clip, double frameRate);
    virtual void showNothing();
    virtual void showFirstFrame();
    // Shows the last frame without stopping: a running play puts back its own frame next tick.
    virtual void showLastFrame();
    virtual void showLabel(const std::string& label);
    virtual void playFromStart();
    virtual void playFromLabel(const std::string& label);

    platform::Signal<> animationComplete;
    bool playing { false };
    bool loop { false };

protected:
    virtual void update(double seconds);
    virtual void onAnimationComplete();

    // Frame n covers times from (n - 1) / frameRate up to n / frameRate, capped at the last.
    [[nodiscard]] std::uint32_t frameFor(double time) const;
    // Sets the frame and time of the label, or returns false when the clip lacks it.
    bool jumpToLabel(const std::string& label);
    // A clip with frames is prepared or selected.
    [[nodiscard]] bool hasClip() const { return clip && totalFrames > 0; }

    platform::TimelineClip* clip { nullptr };
    std::uint32_t totalFrames { 0 };
    double frameRate { 0 };
    double animationTime { 0 };
    std::uint32_t animationFrame { 0 };

private:
    void play();
    void stop();
    void showFrame(std::uint32_t frame);

    platform::Signal<double>& tick;
};

} // namespace engine
