/*
 * Runs a wind-up in two stages: bowl and bowlShort each start one group of parts at once and leave
 * the other to a countdown on the tick. Both countdowns share one timer field, so only one may be
 * subscribed at a time. When the meter ends, the parts started with it are hidden and releaseBall
 * is dispatched. The face is chosen from the speed, the blackout flag and the expression, which
 * are remembered so that changing one keeps the others. init has to run before the first wind-up,
 * or nothing hears the meter end.
 */
#include "display/VaridovuzeAnimator.h"

#include "config/Constant.h"

#include <array>

namespace zorvath {

namespace {

// Rows of the look of each speed in force.
struct SpeedLook {
    // These four name sequences of the face, so they have to match the names its sequences were
    // prepared under.
    std::string plain;
    std::string black;
    std::string closing;
    std::string opening;
    // Both tints point at objects of Constant and are not owned here.
    const platform::ColorTransform* meterTint;
    const platform::ColorTransform* pitchLinesTint;
};

const SpeedLook& lookOf(int speed)
{
    static const std::array<SpeedLook, 4> looks {
        SpeedLook { "fast", "blackfast", "closingfast", "openingfast", &Constant::COLOR_TRANSFORM_BOWLO_RANDOM,
            &Constant::COLOR_TRANSFORM_RANDOM },
        SpeedLook { "slow", "blackslow", "closingslow", "openingslow", &Constant::COLOR_TRANSFORM_BOWLO_SLOW,
            &Constant::COLOR_TRANSFORM_SLOW },
        SpeedLook { "medium", "blackmedium", "closingmedium", "openingmedium", &Constant::COLOR_TRANSFORM_BOWLO_MEDIUM,
            &Constant::COLOR_TRANSFORM_MEDIUM },
        SpeedLook { "fast", "blackfast", "closingfast", "openingfast", &Constant::COLOR_TRANSFORM_BOWLO_FAST,
            &Constant::COLOR_TRANSFORM_FAST },
    };
    // The speed is itself the row index, so the codes from SPEED_SLOW to SPEED_FAST have to stay
    // within 0 to 3. Any code outside that range takes row 0, which pairs the "fast" sequences
    // with the random tints.
    return speed >= Constant::SPEED_SLOW && speed <= Constant::SPEED_FAST ? looks[static_cast<std::size_t>(speed)]
                                                                          : looks[0];
}

} // namespace

VaridovuzeAnimator::VaridovuzeAnimator(
    platform::Signal<double>& tickSignal, engine::SoundManager& sounds, engine::FramePacking& packing)
    : face(tickSignal, packing)
    , meter(tickSignal, packing)
    , bulge(tickSignal, packing)
    , funnel(tickSignal, packing)
    , runwayLights(tickSignal, packing)
    , tick(tickSignal)
    , soundManager(sounds)
{ }

void VaridovuzeAnimator::init()
{
    runwayLights.animationComplete.add(this, &VaridovuzeAnimator::runwayLightsComplete);
    meter.animationComplete.add(this, &VaridovuzeAnimator::meterComplete);
    meter.showNothing();
    bulge.showNothing();
    funnel.showNothing();
}

void VaridovuzeAnimator::setVaridovuzeExpression(std::string_view label)
{
    if (expression && *expression == label)
        return;
    // Kept even while another sequence plays, because showFaceStill needs it to put the same
    // expression on the next sequence.
    expression = std::string(label);
    face.showLabel(*expression);
}

void VaridovuzeAnimator::setVaridovuzeSpeed(int code)
{
    applySpeed(code);
    const SpeedLook& look = lookOf(speed);
    // A speed change during a blackout stays dark, since the flag and not the caller picks the
    // sequence.
    showFaceStill(blackout ? look.black : look.plain);
}

void VaridovuzeAnimator::setVaridovuzeSpeedClosed(int code)
{
    applySpeed(code);
    // Read before another sequence is selected, so that it is the time of the one on show until
    // now.
    const double reached = face.animationTime;
    face.selectAnimation(lookOf(speed).closing).showTime(reached);
}

void VaridovuzeAnimator::bowl(bool withBulge)
{
    bulgeInBowl = withBulge;
    startRunwayLights(std::nullopt);
    // With ticks of 0.1 s the rest goes 0.2167, 0.1167, 0.0167, then below zero, so the meter
    // starts on the fourth tick.
    timeToSecondAnimation = TIME_TO_METER;
    // A countdown left over from bowlShort would take its seconds off the same timer and start the
    // lights a second time.
    tick.remove(this, &VaridovuzeAnimator::countDownToShortLights);
    tick.add(this, &VaridovuzeAnimator::countDownToMeter);
}

void VaridovuzeAnimator::bowlShort(bool withBulge)
{
    // Has to be set before startMeter, which reads it straight away.
    bulgeInBowl = withBulge;
    startMeter();
    timeToSecondAnimation = TIME_TO_SHORT_LIGHTS;
    tick.remove(this, &VaridovuzeAnimator::countDownToMeter);
    tick.add(this, &VaridovuzeAnimator::countDownToShortLights);
}

void VaridovuzeAnimator::gotoBlackout()
{
    // Outlasts this call: later speed changes use the black sequences until restoreFromBlackout or
    // reset clears it.
    blackout = true;
    tintBody(Constant::COLOR_TRANSFORM_DIM);
    showFaceStill(lookOf(speed).black);
}

void VaridovuzeAnimator::restoreFromBlackout()
{
    blackout = false;
    restoreToStandard();
    showFaceStill(lookOf(speed).plain);
}

void VaridovuzeAnimator::restoreToStandard()
{
    // Leaves the blackout flag and the face alone; restoreFromBlackout is the call that undoes a
    // blackout.
    tintBody(Constant::COLOR_TRANSFORM_STANDARD);
}

void VaridovuzeAnimator::gotoShadowed()
{
    tintBody(Constant::COLOR_TRANSFORM_DIM_SLIGHT);
}

void VaridovuzeAnimator::reset()
{
    tick.remove(this, &VaridovuzeAnimator::countDownToMeter);
    tick.remove(this, &VaridovuzeAnimator::countDownToShortLights);
    // The parts are hidden directly and not through meterComplete, so the reset itself plays no
    // release sound and dispatches no releaseBall.
    meter.showNothing();
    bulge.showNothing();
    funnel.showNothing();
    runwayLights.showNothing();
    runwayLightsComplete();
    blackout = false;
    restoreToStandard();
}

void VaridovuzeAnimator::closeEye()
{
    // Nothing is left to play when the closed expression is in force, yet callers waiting for the
    // end still get their signal, before this call returns.
    if (expression && *expression == Constant::BOWLO_FRAME_CLOSED) {
        face.animationComplete.dispatch();
        return;
    }
    // The stored expression is not changed by closing or opening; it has to be set separately.
    face.selectAnimation(lookOf(speed).closing).playFromStart();
}

void VaridovuzeAnimator::openEye()
{
    face.selectAnimation(lookOf(speed).opening).playFromStart();
}

void VaridovuzeAnimator::countDownToMeter(double seconds)
{
    timeToSecondAnimation -= seconds;
    if (timeToSecondAnimation > 0)
        return;
    tick.remove(this, &VaridovuzeAnimator::countDownToMeter);
    startMeter();
}

void VaridovuzeAnimator::countDownToShortLights(double seconds)
{
    timeToSecondAnimation -= seconds;
    if (timeToSecondAnimation > 0)
        return;
    tick.remove(this, &VaridovuzeAnimator::countDownToShortLights);
    startRunwayLights("short");
}

void VaridovuzeAnimator::startMeter()
{
    soundManager.playSound("BowloPrepare");
    meter.playFromStart();
    if (bulgeInBowl)
        bulge.playFromStart();
    funnel.playFromStart();
}

void VaridovuzeAnimator::startRunwayLights(std::optional<std::string_view> label)
{
    if (auto* layers = pitchLines.parent()) {
        // Taken out before the index is read, because removal can shift the pitch lines. With
        // lights at 1 and pitch lines at 2, the pitch lines drop to 1 and the lights go back in at
        // 2.
        if (runwayLights.parent() == layers)
            layers->removeChild(runwayLights);
        layers->addChildAt(runwayLights, layers->getChildIndex(pitchLines) + 1);
    }
    if (label)
        runwayLights.playFromLabel(std::string(*label));
    else
        runwayLights.playFromStart();
}

void VaridovuzeAnimator::meterComplete()
{
    soundManager.playSound("BowloRelease");
    meter.showNothing();
    bulge.showNothing();
    funnel.showNothing();
    // Dispatched last: a listener may start the next wind-up at once, and hiding the parts
    // afterwards would wipe out its meter.
    releaseBall.dispatch();
}

void VaridovuzeAnimator::runwayLightsComplete()
{
    if (auto* layers = runwayLights.parent())
        layers->removeChild(runwayLights);
}

void VaridovuzeAnimator::tintBody(const platform::ColorTransform& transform)
{
    // The meter and the pitch lines are left out, as their tint tells the speed and is set by
    // applySpeed.
    varidovuze.setColorTransform(transform);
    bulge.setColorTransform(transform);
    funnel.setColorTransform(transform);
}

void VaridovuzeAnimator::applySpeed(int code)
{
    speed = showBallSpeed ? code : Constant::SPEED_RANDOM;
    const SpeedLook& look = lookOf(speed);
    meter.setColorTransform(*look.meterTint);
    pitchLines.setColorTransform(*look.pitchLinesTint);
}

void VaridovuzeAnimator::showFaceStill(const std::string& sequence)
{
    auto& shown = face.selectAnimation(sequence);
    if (expression)
        shown.showLabel(*expression);
    else
        shown.showLastFrame();
}

} // namespace zorvath
