/*
 * Switches the batsman between named animations and decides what follows when one ends. Selecting
 * a name swaps the listeners on `animationComplete`, so the end of the clip arms the return to
 * stance, sends the wicket signal or does nothing. The return counts down on the tick.
 */
#include "display/BatsmanAnimator.h"

namespace zorvath {

namespace {

enum class EndBehaviour { ReturnToStance, HitWicket, Stay };

EndBehaviour endBehaviourOf(const std::string& name)
{
    if (name == "HeadBlow")
        return EndBehaviour::HitWicket;
    if (name == "Wave" || name == "Sad" || name == "Celebrate")
        return EndBehaviour::Stay;
    return EndBehaviour::ReturnToStance;
}

} // namespace

BatsmanAnimator::BatsmanAnimator(
    platform::Signal<double>& tick, engine::SoundManager& sounds, engine::FramePacking& packing)
    : BitmapMultiAnimation(tick, packing)
    , soundManager(sounds)
    , unprepared(tick, packing)
{
    animationComplete.add(this, &BatsmanAnimator::armWaitForStance);
}

engine::BitmapAnimation& BatsmanAnimator::selectAnimation(const std::string& name)
{
    if (!hasAnimation(name))
        return unprepared;
    // A pending return is only flagged here; `waitForStance` sees the flag on its next tick and
    // takes itself off. On expiry the time left is already zero or less, so selecting the stance
    // does not raise the flag.
    if (waitForStanceTime > 0) {
        waitForStanceTime = 0;
        disableWaitForStance = true;
    }
    rateAdjustment = 1;
    switch (endBehaviourOf(name)) {
    case EndBehaviour::HitWicket:
        animationComplete.add(this, &BatsmanAnimator::dispatchHitWicket);
        animationComplete.remove(this, &BatsmanAnimator::armWaitForStance);
        break;
    case EndBehaviour::Stay:
        animationComplete.remove(this, &BatsmanAnimator::dispatchHitWicket);
        animationComplete.remove(this, &BatsmanAnimator::armWaitForStance);
        break;
    case EndBehaviour::ReturnToStance:
        animationComplete.remove(this, &BatsmanAnimator::dispatchHitWicket);
        animationComplete.add(this, &BatsmanAnimator::armWaitForStance);
        break;
    }
    return BitmapMultiAnimation::selectAnimation(name);
}

void BatsmanAnimator::update(double seconds)
{
    if (!playing)
        return;
    const double scaled = seconds * rateAdjustment;
    // The test looks ahead to where this step will end: at 0.18 s, a scaled step of 0.01 s reaches
    // 0.19, past 0.1875, so the swish plays now and once only.
    if (playBatSound && animationTime + scaled >= batSoundTime) {
        playBatSound = false;
        soundManager.playSound("HitMiss");
    }
    BitmapMultiAnimation::update(scaled);
}

void BatsmanAnimator::armWaitForStance()
{
    waitForStanceTime = WAIT_FOR_STANCE;
    disableWaitForStance = false;
    tick.add(this, &BatsmanAnimator::waitForStance);
}

void BatsmanAnimator::waitForStance(double seconds)
{
    if (disableWaitForStance) {
        tick.remove(this, &BatsmanAnimator::waitForStance);
        return;
    }
    waitForStanceTime -= seconds;
    if (waitForStanceTime > 0)
        return;
    tick.remove(this, &BatsmanAnimator::waitForStance);
    selectAnimation("Stance").showFirstFrame();
}

} // namespace zorvath
