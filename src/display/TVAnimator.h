#pragma once

#include "display/TvPictureView.h"
#include "engine/display/ClipAndFrameRate.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Signal.h"
#include "platform/TimelineClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

// One stadium TV: a background (a still image or the machine's face) at index 0, a result in red
// or gold numbers above it, and a smashed-screen overlay on top while it plays. Clips are stepped
// from the fixed tick at 30 frames a second. A result show and the face sequences share one run
// slot: starting either cancels the one under way without a signal.
class TVAnimator : public platform::DisplayObjectContainer, public platform::Subscriber {
public:
    static constexpr double FRAME_RATE = 30;

    // Result codes are runs (2, 3, 4, 6) or Strokes::RESULT_OUT_CODE.
    void showScore(int code, bool golden);
    void showScoreStaticTimed(int code, bool golden);
    void showScoreStatic(int code, bool golden);
    void removeScore();
    void showNothing() { removeScore(); }

    void showStatic(std::string_view label);
    void showVaridovuze();
    void setVaridovuzeExpression(std::string_view label);
    void setVaridovuzeSpeed(int speed);
    void gotoBlackout();
    void restoreFromBlackout();

    void bowloZoomIn();
    void bowloZoomOut();
    void bowloCloseEye();
    void bowloOpenEye();
    void smashTv();
    // Has the pictures of a level's opening made ahead: the zoom in and the eye closing as the
    // face is now, the eye opening with the eye in the colour of `speed` (kept for
    // Constant::SPEED_RANDOM) and the zoom out showing `expression`, or the face's expression
    // when none is given.
    void makeOpeningAhead(int speed, std::optional<std::string_view> expression);
    // Nothing running, no result or smash, the face in its wide shot looking straight; the
    // background and the speed are the caller's.
    void reset();

    // The art shown at the back of the screen, none before the first: a still, or the machine's
    // face art whose picture the screen shows.
    [[nodiscard]] platform::DisplayObject* backgroundArt() const;

    // A result show or a face sequence ended (not a smash).
    platform::Signal<> animationComplete;

protected:
    // The art of one side; each side's constructor hands its own to `init`.
    struct Art {
        std::unique_ptr<platform::TimelineClip> statics;
        std::unique_ptr<platform::TimelineClip> redNumbers;
        std::unique_ptr<platform::TimelineClip> goldNumbers;
        std::unique_ptr<platform::TimelineClip> varidovuzePlain;
        // Another of the plain face's art, from which its pictures are made ahead.
        std::unique_ptr<platform::TimelineClip> varidovuzePlainTwin;
        std::unique_ptr<platform::TimelineClip> varidovuzeBlack;
        std::unique_ptr<platform::TimelineClip> smashOverlay;
    };

    explicit TVAnimator(platform::Signal<double>& tick);
    void init(Art art);

private:
    enum class Run { None, AnimatedResult, TimedResult, ZoomIn, ZoomOut, CloseEye, OpenEye };

    void selectResult(int code, bool golden);
    void takeResultOff();
    void setBackground(engine::ClipAndFrameRate& record);
    void putFaceInForce(engine::ClipAndFrameRate& face);
    void startRun(Run run);
    void stopRun();
    void startFaceSequence(Run run);
    void step(double seconds);
    void stepResult();
    void stepFace();
    void stepSmash(double seconds);
    [[nodiscard]] platform::TimelineClip& faceArt(const engine::ClipAndFrameRate& record) const;
    // What the screen shows for a background: the machine's faces as their images.
    [[nodiscard]] platform::DisplayObject& shown(const engine::ClipAndFrameRate& record);
    void tintEye();

    platform::Signal<double>& tick;
    Art art;
    std::optional<engine::ClipAndFrameRate> statics;
    std::optional<engine::ClipAndFrameRate> redNumbers;
    std::optional<engine::ClipAndFrameRate> goldNumbers;
    std::optional<engine::ClipAndFrameRate> varidovuzePlain;
    std::optional<engine::ClipAndFrameRate> varidovuzeBlack;
    std::optional<engine::ClipAndFrameRate> smashOverlay;
    std::optional<TvPictureView> plainPicture;
    std::optional<TvPictureView> blackPicture;
    engine::ClipAndFrameRate* varidovuze { nullptr };
    engine::ClipAndFrameRate* background { nullptr };
    engine::ClipAndFrameRate* animation { nullptr };
    Run run { Run::None };
    double animationTime { 0 };
    int totalFrames { 0 };
    // The frame on which the face sequence under way ends.
    int sequenceEnd { 0 };
    double smashTime { 0 };
    int smashTotalFrames { 0 };
    std::string expression { "straight" };
    int bowloSpeed { 0 };
};

} // namespace zorvath
