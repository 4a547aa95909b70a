/*
 * Runs the life of one overlay as a small state machine: playing, perhaps failed, then ended.
 * Pointer input is turned into a control by the same rectangles that callers draw from, and a
 * press and release that agree reach choose(), which either ends the overlay or fails its
 * playback. One timer slot serves first the video's length and then the wait after a failure, so
 * at most one timer is pending. Timers and controls alike finish in end(), which reports the
 * ending to the handler.
 */
#include "platform/VideoOverlay.h"

#include "platform/Clock.h"

#include <algorithm>

namespace platform {

namespace {

// Every length is a share of the view's shorter side, so the controls scale with the window.
constexpr double UNITS_ACROSS = 10;
// Three buttons and two gaps take 9 + 0.8 = 9.8 of the 10 units, so the row just fits a view whose
// width is its shorter side; a wider button or gap has only 0.2 units to spare.
constexpr double BUTTON_WIDTH = 3;
constexpr double BUTTON_HEIGHT = 0.9;
constexpr double BUTTON_GAP = 0.4;

} // namespace

VideoOverlay::VideoOverlay(Kind kind, Timers& timers, const Clock& clock, std::int64_t videoMilliseconds,
    EndHandler onEnd, std::int64_t failedMilliseconds)
    : kind_(kind)
    , timers_(timers)
    , clock_(clock)
    , onEnd_(std::move(onEnd))
    , failedMilliseconds_(failedMilliseconds)
{
    if (kind_ == Kind::rewardedVideo) {
        endsAt_ = clock_.getTimer() + videoMilliseconds;
        timer_ = timers_.schedule(videoMilliseconds, [this] {
            // The timer has fired, so its id is dropped before end() would try to cancel it.
            timer_ = 0;
            end(Ending::watched);
        });
    }
}

VideoOverlay::~VideoOverlay()
{
    // The pending callback holds a bare `this`, so it must not outlive the overlay.
    if (timer_ != 0)
        timers_.cancel(timer_);
}

int VideoOverlay::secondsLeft() const
{
    if (ended_ || failed_ || kind_ != Kind::rewardedVideo)
        return 0;
    // Clamped at zero because the clock can pass the end before the timer's callback runs.
    const std::int64_t left = std::max<std::int64_t>(endsAt_ - clock_.getTimer(), 0);
    // Adding 999 rounds up: 4001 ms left shows 5, 4000 shows 4, and 1 still shows 1.
    return static_cast<int>((left + 999) / 1000);
}

const std::vector<VideoOverlay::Control>& VideoOverlay::controls() const
{
    static const std::vector<Control> VIDEO { Control::close, Control::watchToEnd, Control::closeRewardLate,
        Control::fail };
    static const std::vector<Control> CLOSE_ONLY { Control::close };
    // After a failure the reward buttons go, so they are neither listed nor hit by controlAt().
    return kind_ == Kind::rewardedVideo && !failed_ ? VIDEO : CLOSE_ONLY;
}

std::string VideoOverlay::labelOf(Control control)
{
    switch (control) {
    case Control::close:
        return "X";
    case Control::watchToEnd:
        return "Watch to end";
    case Control::closeRewardLate:
        return "Late reward";
    case Control::fail:
        return "Fail playback";
    case Control::none:
        break;
    }
    return "";
}

VideoOverlay::Rect VideoOverlay::rectOf(Control control, double width, double height)
{
    // In an 800 by 600 view a unit is 60, the row is 588 wide and starts at 106, and its top is at
    // 516; slot 1 then starts at 106 + 3.4 * 60 = 310.
    const double unit = std::min(width, height) / UNITS_ACROSS;
    const double rowWidth = (3 * BUTTON_WIDTH + 2 * BUTTON_GAP) * unit;
    const double rowLeft = (width - rowWidth) / 2;
    const double rowTop = height - (BUTTON_HEIGHT + 0.5) * unit;
    const auto button = [&](int slot) {
        return Rect { rowLeft + slot * (BUTTON_WIDTH + BUTTON_GAP) * unit, rowTop, BUTTON_WIDTH * unit,
            BUTTON_HEIGHT * unit };
    };
    switch (control) {
    case Control::close:
        return Rect { width - 1.3 * unit, 0.3 * unit, unit, unit };
    case Control::watchToEnd:
        return button(0);
    case Control::closeRewardLate:
        return button(1);
    case Control::fail:
        return button(2);
    case Control::none:
        break;
    }
    return Rect {};
}

VideoOverlay::Control VideoOverlay::controlAt(double x, double y, double width, double height) const
{
    for (const Control control : controls()) {
        if (rectOf(control, width, height).contains(x, y))
            return control;
    }
    return Control::none;
}

void VideoOverlay::pointerDown(double x, double y, double width, double height)
{
    pressed_ = true;
    pressedControl_ = controlAt(x, y, width, height);
}

void VideoOverlay::pointerUp(double x, double y, double width, double height)
{
    if (!pressed_)
        return;
    pressed_ = false;
    const Control released = controlAt(x, y, width, height);
    // Sliding off a control, or onto another one, before the release cancels the click. Two points
    // outside the controls both give `none` and so match.
    if (released != pressedControl_)
        return;
    if (released != Control::none)
        choose(released);
    else if (!ended_ && onAdvertClicked)
        onAdvertClicked();
}

void VideoOverlay::choose(Control control)
{
    // Late input, such as a back key after the end, must not report a second ending.
    if (ended_)
        return;
    switch (control) {
    case Control::close:
        end(failed_ ? Ending::closedAfterFailure : Ending::closed);
        break;
    case Control::watchToEnd:
        // choose() is public, so a control that is not on show can still be asked for; the check
        // repeats the condition used by controls().
        if (kind_ == Kind::rewardedVideo && !failed_)
            end(Ending::watched);
        break;
    case Control::closeRewardLate:
        if (kind_ == Kind::rewardedVideo && !failed_)
            end(Ending::closedRewardLate);
        break;
    case Control::fail:
        if (kind_ == Kind::rewardedVideo && !failed_)
            fail();
        break;
    case Control::none:
        break;
    }
}

void VideoOverlay::fail()
{
    failed_ = true;
    // The reward countdown stops here, otherwise a failed video would still end as watched.
    if (timer_ != 0)
        timers_.cancel(timer_);
    timer_ = timers_.schedule(failedMilliseconds_, [this] {
        timer_ = 0;
        end(Ending::closedAfterFailure);
    });
    // Called once the failed state and the closing timer are in place, so a handler that closes
    // the overlay from here ends it as closed after failure.
    if (onPlaybackError)
        onPlaybackError();
}

void VideoOverlay::end(Ending ending)
{
    // Set before the handler runs, so a choose() made from inside it does nothing.
    ended_ = true;
    if (timer_ != 0) {
        timers_.cancel(timer_);
        timer_ = 0;
    }
    // Last: the handler may destroy this overlay.
    const EndHandler onEnd = onEnd_;
    // The local copy is called because the member would be destroyed along with the overlay while
    // still running.
    if (onEnd)
        onEnd(ending);
}

} // namespace platform
