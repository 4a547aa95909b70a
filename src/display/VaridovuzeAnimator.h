#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapMultiAnimation.h"
#include "engine/display/BitmapSprite.h"
#include "platform/ColorTransform.h"
#include "platform/Signal.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

// The bowling machine: face, body, meter, bulge, funnel, pitch lines and runway lights. The
// parts are display objects of their own, pre-rendered by the display builder and stacked by the
// game display; the animator only selects, tints and plays them, all on the fixed tick.
class VaridovuzeAnimator : public platform::Subscriber {
public:
    // Its players pack their sequences with `packing`.
    VaridovuzeAnimator(
        platform::Signal<double>& tick, engine::SoundManager& soundManager, engine::FramePacking& packing);
    VaridovuzeAnimator(const VaridovuzeAnimator&) = delete;
    VaridovuzeAnimator& operator=(const VaridovuzeAnimator&) = delete;

    // Once every part is prepared: wires the ends of the runway lights and the meter and hides
    // meter, bulge and funnel.
    void init();

    // A label equal to the one in force changes nothing.
    void setVaridovuzeExpression(std::string_view label);
    // With `showBallSpeed` false every speed takes the look of SPEED_RANDOM.
    void setVaridovuzeSpeed(int speed);
    // As setVaridovuzeSpeed, but the face shows the closing sequence at the time it had reached.
    void setVaridovuzeSpeedClosed(int speed);
    // The normal wind-up: runway lights, then after 0.3167 s meter, bulge and funnel.
    void bowl(bool withBulge);
    // The wind-up between balls of the sixty-second mode: meter at once, runway lights from
    // "short" after 0.417 s.
    void bowlShort(bool withBulge);
    void gotoBlackout();
    void restoreFromBlackout();
    void restoreToStandard();
    void gotoShadowed();
    // Back at rest: no wind-up under way, runway lights off the display, body untinted. The
    // face and the speed are the caller's.
    void reset();
    // The face's `animationComplete` follows the end of the sequence (at once when already closed).
    void closeEye();
    void openEye();

    // Twelve sequences: "slow" .. "fast", "black*", "closing*", "opening*".
    engine::BitmapMultiAnimation face;
    engine::BitmapSprite varidovuze;
    engine::BitmapAnimation meter;
    engine::BitmapAnimation bulge;
    engine::BitmapAnimation funnel;
    engine::BitmapSprite pitchLines;
    // On the display only while they play, directly above the pitch lines.
    engine::BitmapAnimation runwayLights;
    bool showBallSpeed { true };
    platform::Signal<> releaseBall;

    static constexpr double TIME_TO_METER = 0.3167;
    static constexpr double TIME_TO_SHORT_LIGHTS = 0.417;

private:
    void countDownToMeter(double seconds);
    void countDownToShortLights(double seconds);
    void startMeter();
    void startRunwayLights(std::optional<std::string_view> label);
    void meterComplete();
    void runwayLightsComplete();
    void tintBody(const platform::ColorTransform& transform);
    void applySpeed(int code);
    void showFaceStill(const std::string& sequence);

    platform::Signal<double>& tick;
    engine::SoundManager& soundManager;
    double timeToSecondAnimation { 0 };
    bool bulgeInBowl { true };
    std::optional<std::string> expression;
    int speed { 0 };
    bool blackout { false };
};

} // namespace zorvath
