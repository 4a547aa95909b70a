#pragma once

#include "engine/display/BitmapFrames.h"
#include "platform/Bitmap.h"
#include "platform/Signal.h"
#include "platform/TimelineClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class FrameDecoder;
class FramePacking;

// Plays a pre-rendered sequence by accumulated tick time, placed by the art's registration
// point: the object's own x and y are that point, and each frame's image lies at the frame's
// offset from it. It listens to its tick only while playing; `animationComplete` comes after it has left
// the tick, so a listener may start the next play at once.
//
// Without a selected sequence every show and play call, and every tick, does nothing; so does a
// negative time or step.
class BitmapAnimation : public platform::Bitmap, public platform::Subscriber {
public:
    // `packing` packs every sequence prepared.
    BitmapAnimation(platform::Signal<double>& tick, FramePacking& packing);
    ~BitmapAnimation() override;
    BitmapAnimation(const BitmapAnimation&) = delete;
    BitmapAnimation& operator=(const BitmapAnimation&) = delete;

    void prepareClip(platform::TimelineClip& clip, double frameRate, double scaleX = 1, double scaleY = 1);
    // As prepareClip, with the clip's frames rendered already.
    void prepareFrames(BitmapFrames frames);

    // Stops and shows no image; the time and frame stay for the next show or play.
    void showNothing();
    void showFirstFrame();
    // Stops on the sequence's last frame, the time set to that frame's start.
    void showLastFrame();
    // A label the sequence lacks shows the last frame.
    void showLabel(const std::string& label);
    void showTime(double seconds);
    void playFromStart();
    void playFromLabel(const std::string& label);
    void playFromTime(double seconds);

    double animationTime { 0 };
    bool loop { false };
    bool playing { false };
    platform::Signal<> animationComplete;

protected:
    virtual void update(double seconds);
    virtual void onAnimationComplete();

    // Selects a sequence at time 0 without drawing.
    void selectSequence(std::shared_ptr<const BitmapFrames> frames);

    std::shared_ptr<const BitmapFrames> bitmapFrames;
    std::uint32_t totalFrames { 0 };
    platform::Signal<double>& tick;
    FramePacking& packing;
    std::uint32_t animationFrame { 0 };

private:
    void play();
    void stop();
    // False (and nothing changes) when no frame can be shown for `seconds`.
    bool jumpToTime(double seconds);
    void drawFrame(const BitmapFrame& frame);
    // While playing compressed frames: has the frame the next step would show decoded ahead, on
    // a thread of its own.
    void decodeNext();
    [[nodiscard]] double labelTime(const std::string& label) const;

    // The last step of a play, or 0 at its start.
    double lastStep { 0 };
    std::unique_ptr<FrameDecoder> decoder;
};

} // namespace engine
