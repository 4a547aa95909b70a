/*
 * Switches the stadium between named lighting looks, either at once or through a timed change. A
 * timed change may take two legs: nextState is where the current leg lands and finalState where
 * the whole change ends, with a dark pause between them when they differ. Background signals or
 * tick waits drive each leg to its end, and animationComplete goes out once the final state is
 * reached. The scene objects are dimmed or restored along the way, at a fade's half or together
 * with an instant switch.
 */
#include "display/Stadium.h"

#include "config/Constant.h"
#include "display/BatsmanAnimator.h"
#include "display/TVAnimator.h"
#include "display/VaridovuzeAnimator.h"

namespace zorvath {

namespace {

constexpr std::string_view BRIGHT = "bright";
constexpr std::string_view SPOTLIGHTS = "spotlights";
constexpr std::string_view BLACKOUT = "blackout";
constexpr std::string_view GLARE = "glare";
constexpr std::string_view EVILEYE = "evileye";

struct StateLook {
    StadiumLight light;
    std::string_view state;
    std::string_view background;
    // Empty for none.
    std::string_view overlay;
};

// Bright and glare share the plain background and differ in overlay, as spotlights and evileye
// share theirs.
constexpr StateLook LOOKS[] {
    { StadiumLight::bright, BRIGHT, "plain", "floodlights" },
    { StadiumLight::spotlights, SPOTLIGHTS, "spotlights", "spotlights" },
    { StadiumLight::blackout, BLACKOUT, "blackout", "" },
    { StadiumLight::glare, GLARE, "plain", "glare" },
    { StadiumLight::evileye, EVILEYE, "spotlights", "evileye" },
};

const StateLook* lookOf(std::string_view state)
{
    for (const StateLook& look : LOOKS) {
        if (look.state == state)
            return &look;
    }
    // Null is how both setters recognise a name to ignore.
    return nullptr;
}

bool restoresMachine(std::string_view state)
{
    // The other states leave the machine's standard look alone here.
    return state == BRIGHT || state == GLARE;
}

} // namespace

std::string_view Stadium::nameOf(StadiumLight state)
{
    for (const StateLook& look : LOOKS) {
        if (look.light == state)
            return look.state;
    }
    // A value without a row gives an empty name, which matches no look and is therefore ignored by
    // the setters.
    return {};
}

Stadium::Stadium(platform::Signal<double>& tickSignal, engine::SoundManager& sounds, engine::FramePacking& packing)
    : background(tickSignal)
    , lighting(tickSignal, packing)
    , tick(tickSignal)
    , soundManager(sounds)
{ }

void Stadium::setStateInstant(std::string_view state)
{
    // Looked up before anything is dropped, so an unknown name leaves a running change alone.
    const StateLook* look = lookOf(state);
    if (look == nullptr)
        return;
    dropChange();
    background.selectImage(look->background, 0);
    if (state == BLACKOUT) {
        lighting.removeImage(0);
        blackoutObjectsOn();
    } else {
        lighting.selectImage(look->overlay, 0);
        if (restoresMachine(state))
            restoreMachine();
        // A dropped change may have put the look on at its half, short of the dark state.
        if (blackoutLook)
            blackoutObjectsOff();
    }
    currentState = std::string(state);
}

void Stadium::setState(std::string_view state)
{
    if (!running && currentState == state) {
        // Already there, but the signal is still sent so that a caller waiting for it is not left
        // hanging.
        animationComplete.dispatch();
        return;
    }
    // The change under way already leads to this state and will signal its end; starting over
    // would only delay it.
    if (running && finalState == state)
        return;
    if (lookOf(state) == nullptr)
        return;
    // The replaced change ends without a signal, and currentState stays at the last state reached:
    // a fade from bright that is dropped halfway still counts as starting from bright.
    if (running)
        dropChange();
    nextState = state;
    finalState = state;
    // Spotlights go out at once, with no fade. Blackout is then reached already; other targets
    // wait a second in the dark before updateWait sends them on from blackout.
    if (currentState == SPOTLIGHTS) {
        spotlightsOff();
        if (state == BLACKOUT) {
            finishChange();
            return;
        }
        running = true;
        waitForChange();
    } else if (currentState == BLACKOUT && state == SPOTLIGHTS) {
        spotlightsOn();
        finishChange();
    } else {
        startFade(state);
    }
}

// Takes off whatever could still carry the old change forward, including a pending change of the
// scene objects at the fade's half. It does not undo what has been shown so far.
void Stadium::dropChange()
{
    tick.remove(this, &Stadium::updateWait);
    tick.remove(this, &Stadium::updatePlainWait);
    background.animationComplete.remove(this, &Stadium::transitionComplete);
    background.animationHalf.remove(this, &Stadium::blackoutObjectsOn);
    background.animationHalf.remove(this, &Stadium::blackoutObjectsOff);
    running = false;
}

void Stadium::spotlightsOff()
{
    soundManager.playSound("SpotlightsOnOff");
    background.selectImage("blackout", 0);
    lighting.removeImage(0);
    blackoutObjectsOn();
    // Set at once, so that when setState runs again after the pause it starts from blackout and
    // not from spotlights.
    currentState = std::string(BLACKOUT);
}

void Stadium::spotlightsOn()
{
    soundManager.playSound("SpotlightsOnOff");
    background.selectImage("spotlights", 0);
    lighting.selectImage("spotlights", 0);
    blackoutObjectsOff();
    currentState = std::string(SPOTLIGHTS);
}

void Stadium::startFade(std::string_view state)
{
    const bool fromBlackout = currentState == BLACKOUT;
    if (state == SPOTLIGHTS || state == BLACKOUT) {
        // Spotlights are never faded in: the first leg fades to black, then the pause ends in
        // spotlightsOn. From bright to spotlights, nextState is blackout while finalState stays
        // spotlights. For blackout itself the two are equal and there is no pause.
        nextState = BLACKOUT;
        background.selectImage("blackout", FADE_TIME);
        lighting.removeImage(FADE_TIME);
        background.animationHalf.add(this, &Stadium::blackoutObjectsOn);
    } else {
        // The lookup cannot be null here, because setState has turned unknown names away.
        const StateLook& look = *lookOf(state);
        background.selectImage(look.background, FADE_TIME);
        lighting.selectImage(look.overlay, FADE_TIME);
        // Out of the dark the machine comes back with the batsman and the stumps at the fade's
        // half (the blackout look's reverse restores its body too), so no frame shows it lit
        // beside a dimmed batsman.
        if (fromBlackout)
            background.animationHalf.add(this, &Stadium::blackoutObjectsOff);
        else if (restoresMachine(state))
            restoreMachine();
    }
    running = true;
    if (background.playing()) {
        background.animationComplete.add(this, &Stadium::transitionComplete);
        return;
    }
    // The background already showed the target, so no fade will end this change: a plain wait
    // of the fade's length does, with the scene objects changed at its half.
    plainWait = FADE_TIME;
    // One such case is blackout asked for during the dark pause on the way to glare: the
    // background is black already, so only this wait can end the change.
    tick.add(this, &Stadium::updatePlainWait);
}

void Stadium::waitForChange()
{
    changeDelay = CHANGE_DELAY;
    tick.add(this, &Stadium::updateWait);
}

void Stadium::updateWait(double seconds)
{
    changeDelay -= seconds;
    if (changeDelay > 0)
        return;
    tick.remove(this, &Stadium::updateWait);
    // Cleared before setState, which would otherwise take the same target as already under way and
    // return without doing anything.
    running = false;
    if (finalState == SPOTLIGHTS) {
        spotlightsOn();
        animationComplete.dispatch();
    } else {
        setState(finalState);
    }
}

void Stadium::updatePlainWait(double seconds)
{
    const double before = plainWait;
    plainWait -= seconds;
    // True only on the step that crosses the half: going from 0.6 to 0.4 s left passes, from 0.4
    // to 0.2 does not. A single long step can run both the half and the end.
    if (before > FADE_TIME / 2 && plainWait <= FADE_TIME / 2) {
        // With no fade the half signal does not fire, so the listeners startFade put on it serve
        // as a record of what is due. The handlers are called directly and take themselves off.
        if (background.animationHalf.has(this, &Stadium::blackoutObjectsOn))
            blackoutObjectsOn();
        if (background.animationHalf.has(this, &Stadium::blackoutObjectsOff))
            blackoutObjectsOff();
    }
    if (plainWait > 0)
        return;
    tick.remove(this, &Stadium::updatePlainWait);
    transitionComplete();
}

void Stadium::transitionComplete()
{
    background.animationComplete.remove(this, &Stadium::transitionComplete);
    currentState = nextState;
    // The first leg has landed in blackout; running stays true through the pause.
    if (nextState != finalState) {
        waitForChange();
        return;
    }
    finishChange();
}

void Stadium::finishChange()
{
    // Cleared before the signal, so a listener may ask for the next state straight away.
    running = false;
    animationComplete.dispatch();
}

void Stadium::blackoutObjectsOn()
{
    // Fires once per change: left on, it would dim the objects again at the half of a later fade.
    background.animationHalf.remove(this, &Stadium::blackoutObjectsOn);
    setBlackoutLook(true);
}

void Stadium::blackoutObjectsOff()
{
    background.animationHalf.remove(this, &Stadium::blackoutObjectsOff);
    setBlackoutLook(false);
}

void Stadium::setBlackoutLook(bool on)
{
    // Remembered so that setStateInstant can tell whether a dropped change had already dimmed the
    // objects.
    blackoutLook = on;
    const platform::ColorTransform& tint = on ? Constant::COLOR_TRANSFORM_DIM : Constant::COLOR_TRANSFORM_STANDARD;
    // Each object is optional, as the pointers stay null until the display is built.
    if (batsman)
        batsman->setColorTransform(tint);
    if (stumps)
        stumps->setColorTransform(tint);
    if (varidovuze) {
        if (on)
            varidovuze->gotoBlackout();
        else
            varidovuze->restoreFromBlackout();
    }
    for (auto* tv : { tvImagesLeft, tvImagesRight }) {
        if (tv && on)
            tv->gotoBlackout();
        else if (tv)
            tv->restoreFromBlackout();
    }
}

void Stadium::restoreMachine()
{
    if (varidovuze)
        varidovuze->restoreToStandard();
}

} // namespace zorvath
