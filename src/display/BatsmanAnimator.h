#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapMultiAnimation.h"
#include "platform/Signal.h"

#include <string>

namespace zorvath {

// The batsman's pre-rendered animations on the fixed tick, with a rate factor that makes a shot
// meet the ball, the bat swish, the return to stance 1 s after a shot or the stance ends, and the
// wicket signal at the end of a blow to the head.
class BatsmanAnimator : public engine::BitmapMultiAnimation {
public:
    BatsmanAnimator(platform::Signal<double>& tick, engine::SoundManager& soundManager, engine::FramePacking& packing);

    // Cancels a pending return to stance, puts the rate back to 1 and the end behaviour of the
    // name in force, then selects as BitmapMultiAnimation does. A name never prepared does
    // nothing at all, and a show or play chained on it does nothing either.
    engine::BitmapAnimation& selectAnimation(const std::string& name) override;
    void adjustRate(double rate) { rateAdjustment = rate; }

    platform::Signal<> hitWicket;
    double rateAdjustment { 1 };
    bool playBatSound { false };

    static constexpr double batSoundTime = 0.1875;
    static constexpr double WAIT_FOR_STANCE = 1;

protected:
    void update(double seconds) override;

private:
    void armWaitForStance();
    void waitForStance(double seconds);
    void dispatchHitWicket() { hitWicket.dispatch(); }

    engine::SoundManager& soundManager;
    // Takes every show and play chained on a name never prepared, and shows nothing.
    engine::BitmapAnimation unprepared;
    double waitForStanceTime { 0 };
    bool disableWaitForStance { false };
};

} // namespace zorvath
