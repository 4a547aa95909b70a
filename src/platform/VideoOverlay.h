#pragma once

#include "platform/Timers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Clock;

// The simulated network's full-screen advert or rewarded video: what it shows, where its
// controls lie in a view of any size, and how a person ends it. It takes every pointer and key
// input while it is up. A video plays on real-time timers and earns its reward when its
// countdown runs out; its controls give every other ending.
class VideoOverlay {
public:
    enum class Kind {
        rewardedVideo,
        fullScreenAdvert,
    };
    enum class Control {
        none,
        // Before the end: closed without the reward. A full-screen advert has only this one.
        close,
        watchToEnd,
        // Closed at once, the reward reported a few seconds later.
        closeRewardLate,
        fail,
    };
    enum class Ending {
        watched,
        closed,
        closedRewardLate,
        // Closed after its playback failed: by the person or by itself after a while.
        closedAfterFailure,
    };
    struct Rect {
        double x { 0 };
        double y { 0 };
        double width { 0 };
        double height { 0 };
        [[nodiscard]] bool contains(double px, double py) const
        {
            return px >= x && px < x + width && py >= y && py < y + height;
        }
    };

    using EndHandler = std::function<void(Ending)>;

    // A failed video stays up, showing its failure, until it is closed or `failedMilliseconds`
    // have passed.
    VideoOverlay(Kind kind, Timers& timers, const Clock& clock, std::int64_t videoMilliseconds, EndHandler onEnd,
        std::int64_t failedMilliseconds = 0);
    VideoOverlay(const VideoOverlay&) = delete;
    VideoOverlay& operator=(const VideoOverlay&) = delete;
    ~VideoOverlay();

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool ended() const { return ended_; }
    [[nodiscard]] bool failed() const { return failed_; }
    // Whole seconds until the reward, rounded up; 0 once ended or for a full-screen advert.
    [[nodiscard]] int secondsLeft() const;
    [[nodiscard]] const std::vector<Control>& controls() const;
    [[nodiscard]] static std::string labelOf(Control control);
    [[nodiscard]] static Rect rectOf(Control control, double width, double height);
    [[nodiscard]] Control controlAt(double x, double y, double width, double height) const;

    // A control acts on a click: pressed and released on it. A click elsewhere is a click on
    // the advert itself.
    void pointerDown(double x, double y, double width, double height);
    void pointerUp(double x, double y, double width, double height);
    // The device's back key closes, as the close control does.
    void backKey() { choose(Control::close); }
    void choose(Control control);

    std::function<void()> onAdvertClicked;
    // The playback failed; the overlay stays up.
    std::function<void()> onPlaybackError;

private:
    void end(Ending ending);
    void fail();

    Kind kind_;
    Timers& timers_;
    const Clock& clock_;
    std::int64_t endsAt_ { 0 };
    TimerId timer_ { 0 };
    EndHandler onEnd_;
    std::int64_t failedMilliseconds_ { 0 };
    bool ended_ { false };
    bool failed_ { false };
    bool pressed_ { false };
    Control pressedControl_ { Control::none };
};

} // namespace platform
