/*
 * Turns the game's requests into calls on the parts of the scene, keeping together those that must
 * change as one: both TVs, the bowling machine and the HUD. `init` starts the build; when the
 * initialiser reports completion, the parts are linked, stacked and reset, and only then does
 * `initialisationComplete` go out. Nearly all other calls use the parts directly, so they must
 * wait for that signal. Delayed sounds run on timers that the display tracks and cancels when it
 * is destroyed.
 */
#include "display/GameDisplay.h"

#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
#include "config/AppConfig.h"
#include "config/Constant.h"
#include "config/ScreenSize.h"
#include "display/AnimatedTiers.h"
#include "display/BallImages.h"
#include "display/BatsmanAnimator.h"
#include "display/GameDisplayInitialiser.h"
#include "display/HudLeftLivesAnimator.h"
#include "display/HudRightSpeedAnimator.h"
#include "display/SearchlightAnimator.h"
#include "display/Stadium.h"
#include "display/StatsScreen.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/ClipAnimation.h"
#include "engine/display/ClipRenderedAhead.h"
#include "engine/display/RenderAheadQueue.h"
#include "engine/display/StillRenderedAhead.h"
#include "engine/format/WithCommas.h"
#include "platform/Timers.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zorvath {

namespace {

constexpr const char* CLOSED = "closed";

// Gives no colour for a code outside the four speeds, and the callers then leave the tiers as they
// are.
std::optional<std::uint32_t> tierColourForSpeed(int speed)
{
    switch (speed) {
    case Constant::SPEED_FAST:
        return Constant::TIER_BACKGROUND_FAST;
    case Constant::SPEED_MEDIUM:
        return Constant::TIER_BACKGROUND_MEDIUM;
    case Constant::SPEED_SLOW:
        return Constant::TIER_BACKGROUND_SLOW;
    case Constant::SPEED_RANDOM:
        return Constant::TIER_BACKGROUND_RANDOM;
    default:
        return std::nullopt;
    }
}

constexpr std::uint32_t TIER_TEXT_COLOUR = 0xFFFFFF;

// Every new text lays the field out again; a counter shown each frame mostly repeats itself.
void setTextIfChanged(platform::TextField& field, std::string text)
{
    if (field.text() != text)
        field.setText(std::move(text));
}

} // namespace

GameDisplay::GameDisplay(platform::Timers& timers, std::optional<int> renderThreads)
    : timers(timers)
    , renderThreads(renderThreads)
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

GameDisplay::~GameDisplay()
{
    // The callbacks hold `this`, so a sound still waiting must be cancelled before the display
    // goes. The timers must therefore outlive the display.
    for (const platform::TimerId timer : pendingSounds)
        timers.cancel(timer);
}

void GameDisplay::init(platform::Signal<double>& fixedTick, engine::SoundManager& manager)
{
    soundManager = &manager;
    initialiser = std::make_unique<GameDisplayInitialiser>(
        framePacking, renderThreads.value_or(engine::RenderAheadQueue::defaultRenderThreads()));
    // Connected before the build starts, so the completion cannot be missed however early it is
    // sent.
    initialiser->complete.add(this, &GameDisplay::initialiserComplete);
    initialiser->initialise(*this, fixedTick, manager);
}

void GameDisplay::initialiserComplete()
{
    initialiser->complete.remove(this, &GameDisplay::initialiserComplete);
    // The builder sends `complete` as its last act, so it may go while the signal is sent.
    initialiser.reset();
    // These are plain pointers to parts the display goes on owning. They are set before `reset`,
    // which already changes the stadium's state.
    stadium->varidovuze = varidovuze.get();
    stadium->batsman = batsman.get();
    stadium->stumps = stumps.get();
    stadium->tvImagesLeft = tvImagesLeft.get();
    stadium->tvImagesRight = tvImagesRight.get();
    stackLayers();
    reset();
    // Sent last, so a listener finds the scene stacked and in its opening state and may call any
    // part at once.
    initialisationComplete.dispatch();
}

void GameDisplay::stackLayers()
{
    // Listed from back to front, since each `addChild` puts its layer above those before it. The
    // stadium and the bowling machine give several layers each, so that others can lie between
    // them. The stadium's lighting comes after the players and stumps and before the HUD, which it
    // therefore does not cover. `showPraco` depends on the batsman being a direct child here.
    platform::DisplayObject* const layers[] = {
        &stadium->background,
        tiers.get(),
        &varidovuze->pitchLines,
        tvScreenLeft.get(),
        tvScreenRight.get(),
        tvImagesLeft.get(),
        tvImagesRight.get(),
        sightScreen.get(),
        cameras.get(),
        searchlights.get(),
        &varidovuze->bulge,
        &varidovuze->varidovuze,
        &varidovuze->face,
        &varidovuze->funnel,
        &varidovuze->meter,
        batsmanshadow.get(),
        batsman.get(),
        removePlayer1.get(),
        removePlayer2.get(),
        addPlayer1.get(),
        addPlayer2.get(),
        stumps.get(),
        &stadium->lighting,
        hudRightSpeed.get(),
        hudRightTime.get(),
        hudLeftScoreHigh.get(),
        hudLeftScore.get(),
        hudLeftLives.get(),
    };
    for (platform::DisplayObject* layer : layers)
        addChild(*layer);
}

// The scene as a new launch's first game finds it, whatever the game before left running: a
// restart or a quit at any moment goes through here.
void GameDisplay::reset()
{
    stadium->setStateInstant(StadiumLight::bright);
    varidovuze->reset();
    // On before the speed, which a hidden speed would otherwise turn to the random look.
    showVaridovuzeSpeedInfo();
    setVaridovuzeSpeed(Constant::SPEED_FAST);
    // Accepted only because the speed information was turned on above; while it is hidden, any
    // label but "closed" is dropped.
    setVaridovuzeExpression("straight");
    batsman->selectAnimation("Stance").showFirstFrame();
    tvImagesLeft->reset();
    tvImagesRight->reset();
    tvImagesLeft->showStatic("welcome");
    tvImagesRight->showStatic("welcome");
    stumps->showLabel("restore");
    tiers->showNothing();
    searchlights->showNothing();
    cameras->showNothing();
    hideRemoveAddPlayer();
    // Works whether or not a marker is on the pitch, so it can run on the very first reset too.
    removePraco();
    hudLeftScoreHigh->showNothing();
    showBatsman();
    // Shows level and ball as "1.0" and the runs as "0".
    showScore(0, 1, 0);
    showLives(3);
    hideHudRightTime();
    resetHudColour();
    glowingBalls_ = false;
}

void GameDisplay::alterStadiumState(StadiumLight state)
{
    stadium->setState(state);
}

void GameDisplay::alterStadiumStateInstant(StadiumLight state)
{
    stadium->setStateInstant(state);
}

platform::Signal<>& GameDisplay::stadiumTransitionComplete()
{
    return stadium->animationComplete;
}

bool GameDisplay::stadiumTransitionRunning() const
{
    return stadium->running;
}

void GameDisplay::showBatsmanStatic()
{
    batsman->selectAnimation("Stance").showFirstFrame();
}

void GameDisplay::showBatsmanAnimation(
    std::string_view animationName, double rate, std::string_view startLabel, bool playBatSound)
{
    // Set on the animator itself rather than the clip, as its `update` plays the swish when the
    // time comes.
    batsman->playBatSound = playBatSound;
    engine::BitmapAnimation& animation = batsman->selectAnimation(std::string(animationName));
    if (startLabel.empty())
        animation.playFromStart();
    else
        animation.playFromLabel(std::string(startLabel));
    // Must follow the selection, which puts the rate back to 1; set any earlier, the new rate
    // would be lost.
    if (rate != 1)
        batsman->adjustRate(rate);
}

bool GameDisplay::batsmanAnimationPlaying() const
{
    return batsman->playing;
}

platform::Signal<>& GameDisplay::batsmanHitWicket()
{
    return batsman->hitWicket;
}

platform::Signal<>& GameDisplay::batsmanAnimationComplete()
{
    return batsman->animationComplete;
}

void GameDisplay::showBatsman()
{
    // The shadow is a layer of its own, so it has to be switched together with the batsman.
    batsman->setVisible(true);
    batsmanshadow->setVisible(true);
}

void GameDisplay::hideBatsman()
{
    batsman->setVisible(false);
    batsmanshadow->setVisible(false);
}

// Passes one speed to the machine, both TV pictures and the HUD so that they agree. It sets the
// HUD's speed even while that is hidden, so the right one is there when it is shown again.
void GameDisplay::setVaridovuzeSpeed(int speed)
{
    varidovuze->setVaridovuzeSpeed(speed);
    tvImagesLeft->setVaridovuzeSpeed(speed);
    tvImagesRight->setVaridovuzeSpeed(speed);
    setHudRightSpeed(speed);
}

void GameDisplay::setVaridovuzeSpeedClosed(int speed)
{
    // Only the machine has a closed variant of the change; the TVs and the HUD take the speed as
    // in `setVaridovuzeSpeed`.
    varidovuze->setVaridovuzeSpeedClosed(speed);
    tvImagesLeft->setVaridovuzeSpeed(speed);
    tvImagesRight->setVaridovuzeSpeed(speed);
    setHudRightSpeed(speed);
}

void GameDisplay::setVaridovuzeExpression(std::string_view label)
{
    if (!takesExpression(label))
        return;
    // The label has passed the check once for all three faces, so the machine and the TVs change
    // together or not at all.
    varidovuze->setVaridovuzeExpression(label);
    tvImagesLeft->setVaridovuzeExpression(label);
    tvImagesRight->setVaridovuzeExpression(label);
}

void GameDisplay::closeVaridovuzeEye()
{
    // The blink sounds even when the eye is already shut.
    soundManager->playSound("BowloBlink");
    varidovuze->closeEye();
}

void GameDisplay::openVaridovuzeEye()
{
    varidovuze->openEye();
}

void GameDisplay::varidovuzeBowl(bool withBulge)
{
    varidovuze->bowl(withBulge);
}

void GameDisplay::varidovuzeBowlShort(bool withBulge)
{
    varidovuze->bowlShort(withBulge);
}

platform::Signal<>& GameDisplay::varidovuzeReleaseBall()
{
    return varidovuze->releaseBall;
}

platform::Signal<>& GameDisplay::varidovuzeAnimationComplete()
{
    // The end reported is that of the face layer alone, not of the machine's other layers.
    return varidovuze->face.animationComplete;
}

// Lets expressions through again but sets none: the face keeps what it has until the next
// `setVaridovuzeExpression`.
void GameDisplay::showVaridovuzeSpeedInfo()
{
    varidovuze->showBallSpeed = true;
    showHudRightSpeed();
}

void GameDisplay::hideVaridovuzeSpeedInfo()
{
    varidovuze->showBallSpeed = false;
    // "closed" passes the check even though the flag has just gone off. From here every other
    // expression is refused until the information is shown again.
    setVaridovuzeExpression(CLOSED);
    hideHudRightSpeed();
}

void GameDisplay::showScore(int runs, int level, int balls)
{
    // Level and balls are joined by a point, so level 4 with 3 balls reads "4.3".
    hudLeftScore->level().setText(std::to_string(level) + "." + std::to_string(balls));
    // Runs below zero are shown as 0. Without the `max`, the cast to unsigned would turn -5 into
    // 4294967291.
    hudLeftScore->score().setText(engine::withCommas(static_cast<std::uint32_t>(std::max(runs, 0))));
}

// Writes the runs to the left HUD and the seconds to the right one, leaving the level text alone.
// It does not make the time visible; `showHudRightTime` does that.
void GameDisplay::showSixtySecsScore(std::uint32_t runs, std::uint32_t seconds)
{
    setTextIfChanged(hudLeftScore->score(), engine::withCommas(runs));
    setTextIfChanged(hudRightTime->time(), std::to_string(seconds));
}

void GameDisplay::showHighScore()
{
    hudLeftScoreHigh->playFromStart();
    // The HUD turns green only when the highlight has played to its end, through
    // `highScoreHighlightComplete`.
    hudLeftScoreHigh->animationComplete.add(this, &GameDisplay::highScoreHighlightComplete);
}

void GameDisplay::highScoreHighlightComplete()
{
    // Takes itself off, so each listener added by `showHighScore` serves one highlight.
    hudLeftScoreHigh->animationComplete.remove(this, &GameDisplay::highScoreHighlightComplete);
    setHudColourToHighScore();
}

void GameDisplay::setHudColourToHighScore()
{
    // The panel is found by name among the score's children; if there is none, the colour is left
    // alone.
    if (platform::DisplayObject* background = hudLeftScore->getChildByName("background"))
        background->setColorTransform(Constant::COLOR_TRANSFORM_GREEN_HUD);
}

void GameDisplay::resetHudColour()
{
    if (platform::DisplayObject* background = hudLeftScore->getChildByName("background"))
        background->setColorTransform(Constant::COLOR_TRANSFORM_STANDARD);
}

void GameDisplay::showHudRightSpeed()
{
    hudRightSpeed->setVisible(true);
}

void GameDisplay::hideHudRightSpeed()
{
    hudRightSpeed->setVisible(false);
}

void GameDisplay::setHudRightSpeed(int speed)
{
    hudRightSpeed->setSpeed(speed);
}

void GameDisplay::showHudRightTime()
{
    hudRightTime->setVisible(true);
}

void GameDisplay::hideHudRightTime()
{
    hudRightTime->setVisible(false);
}

void GameDisplay::showLives(int lives, bool animate)
{
    hudLeftLives->showLives(lives, animate);
}

void GameDisplay::removeStumps()
{
    stumps->showLabel("noStumps");
}

void GameDisplay::breakStumps()
{
    soundManager->playSound("StumpsHit");
    stumps->showLabel("break");
}

void GameDisplay::breakStumpsFast()
{
    soundManager->playSound("StumpsHit");
    // Plays on from the label, where `breakStumps` only shows one.
    stumps->playFromLabel("cartwheel");
}

void GameDisplay::restoreStumps()
{
    stumps->showLabel("restore");
}

void GameDisplay::bigStumps()
{
    stumps->showLabel("bigstumps");
}

void GameDisplay::bigBreakCentre()
{
    soundManager->playSound("StumpsHit");
    stumps->showLabel("bigbreakcentre");
}

void GameDisplay::bigBreakOff()
{
    soundManager->playSound("StumpsHit");
    stumps->showLabel("bigbreakoff");
}

void GameDisplay::showTvImage(std::string_view label)
{
    tvImagesLeft->showStatic(label);
    tvImagesRight->showStatic(label);
}

void GameDisplay::showTvVaridovuze()
{
    tvImagesLeft->showVaridovuze();
    tvImagesRight->showVaridovuze();
}

void GameDisplay::makeTvOpeningAhead(int speed, std::string_view expression)
{
    // Asks the same question as `setVaridovuzeExpression`, so the pictures made ahead match what
    // will appear. With the speed hidden, "straight" becomes no expression at all, while "closed"
    // is passed on.
    const std::optional<std::string_view> shown
        = takesExpression(expression) ? std::optional(expression) : std::nullopt;
    tvImagesLeft->makeOpeningAhead(speed, shown);
    tvImagesRight->makeOpeningAhead(speed, shown);
}

bool GameDisplay::takesExpression(std::string_view label) const
{
    // Both the change of expression and the pictures made ahead rely on this one rule; a separate
    // copy in either could let them drift apart.
    return varidovuze->showBallSpeed || label == CLOSED;
}

void GameDisplay::tvBowloZoomIn()
{
    tvImagesLeft->bowloZoomIn();
    tvImagesRight->bowloZoomIn();
}

void GameDisplay::tvBowloZoomOut()
{
    tvImagesLeft->bowloZoomOut();
    tvImagesRight->bowloZoomOut();
}

void GameDisplay::tvBowloCloseEye()
{
    tvImagesLeft->bowloCloseEye();
    tvImagesRight->bowloCloseEye();
}

void GameDisplay::tvBowloOpenEye()
{
    tvImagesLeft->bowloOpenEye();
    tvImagesRight->bowloOpenEye();
}

platform::Signal<>& GameDisplay::tvAnimationComplete()
{
    return tvImagesRight->animationComplete;
}

void GameDisplay::displayShotResult(int resultCode, bool golden)
{
    // With the animated TV turned off, the timed still takes the animation's place, not the plain
    // still that `displayShotResultStatic` uses.
    if (AppConfig::disableAnimatedTv) {
        tvImagesLeft->showScoreStaticTimed(resultCode, golden);
        tvImagesRight->showScoreStaticTimed(resultCode, golden);
    } else {
        tvImagesLeft->showScore(resultCode, golden);
        tvImagesRight->showScore(resultCode, golden);
    }
}

void GameDisplay::displayShotResultStatic(int resultCode, bool golden)
{
    tvImagesLeft->showScoreStatic(resultCode, golden);
    tvImagesRight->showScoreStatic(resultCode, golden);
}

void GameDisplay::removeShotResult()
{
    tvImagesLeft->removeScore();
    tvImagesRight->removeScore();
}

void GameDisplay::smashTvRight()
{
    soundManager->playSound("TvSmash");
    tvImagesRight->smashTv();
}

void GameDisplay::smashTvLeft()
{
    soundManager->playSound("TvSmash");
    tvImagesLeft->smashTv();
}

void GameDisplay::showTiersForSpeed(std::string_view text, int speed, std::optional<double> seconds)
{
    // An unknown speed code shows nothing new and does not clear a banner already up.
    if (const auto colour = tierColourForSpeed(speed))
        showTiersText(text, TIER_TEXT_COLOUR, *colour, seconds);
}

void GameDisplay::showTiersStaticForSpeed(std::string_view text, int speed)
{
    if (const auto colour = tierColourForSpeed(speed))
        showTiersTextStatic(text, TIER_TEXT_COLOUR, *colour);
}

void GameDisplay::showTiersText(
    std::string_view text, std::uint32_t textColour, std::uint32_t bannerColour, std::optional<double> seconds)
{
    // The still banner has no time limit passed to it, so `seconds` is dropped on this path.
    if (AppConfig::disableAnimatedTiers) {
        showTiersTextStatic(text, textColour, bannerColour);
        return;
    }
    tiers->setText(text, textColour);
    tiers->setBackground(bannerColour);
    // A running banner takes the new words and colours but is not started again, and the new
    // `seconds` is ignored. If one is playing for 2 s and a call asks for 5, the text changes and
    // the 5 is never used.
    if (tiers->playing)
        return;
    if (seconds)
        tiers->playForTime(*seconds);
    else
        tiers->playFromStart();
}

void GameDisplay::showTiersTextStatic(std::string_view text, std::uint32_t textColour, std::uint32_t bannerColour)
{
    tiers->setText(text, textColour);
    tiers->setBackground(bannerColour);
    tiers->showStatic();
}

void GameDisplay::hideTiers()
{
    tiers->showNothing();
}

void GameDisplay::showCameras()
{
    if (AppConfig::disableCameras)
        return;
    // Set before each play, so the flashes run through once instead of repeating.
    cameras->loop = false;
    cameras->playFromStart();
}

void GameDisplay::hideCameras()
{
    cameras->showNothing();
}

void GameDisplay::showSearchlights()
{
    // Unlike the cameras, searchlights that are turned off still appear, as a still of the middle
    // frame.
    if (AppConfig::disableSearchlights)
        searchlights->showMiddleFrame();
    else
        searchlights->playFromStart();
}

void GameDisplay::hideSearchlights()
{
    searchlights->showNothing();
}

void GameDisplay::showAddPlayer1()
{
    // The sound is timed from this call and not from the clip, so hiding the clip does not stop
    // it.
    playAfter(1500, "Teleport");
    addPlayer1->playFromStart();
    addPlayer2->readyFirstFrame();
}

void GameDisplay::hideAddPlayer1()
{
    addPlayer1->showNothing();
}

platform::Signal<>& GameDisplay::addPlayer1Complete()
{
    return addPlayer1->animationComplete;
}

// The last clip of the swap, after `removePlayer1`, `removePlayer2` and `addPlayer1`, so it has no
// next frame to ready. The display does not chain the clips itself: the caller starts each one,
// and the completion getters tell it when the one before has ended.
void GameDisplay::showAddPlayer2()
{
    addPlayer2->playFromStart();
}

void GameDisplay::hideAddPlayer2()
{
    addPlayer2->showNothing();
}

platform::Signal<>& GameDisplay::addPlayer2Complete()
{
    return addPlayer2->animationComplete;
}

void GameDisplay::showRemovePlayer1()
{
    playAfter(1000, "ElecticitySpark");
    removePlayer1->playFromStart();
    // Each swap clip readies the first frame of the one that follows it.
    removePlayer2->readyFirstFrame();
}

void GameDisplay::hideRemovePlayer1()
{
    removePlayer1->showNothing();
}

platform::Signal<>& GameDisplay::removePlayer1Complete()
{
    return removePlayer1->animationComplete;
}

void GameDisplay::showRemovePlayer2()
{
    removePlayer2->playFromStart();
    addPlayer1->readyFirstFrame();
}

void GameDisplay::hideRemovePlayer2()
{
    removePlayer2->showNothing();
}

platform::Signal<>& GameDisplay::removePlayer2Complete()
{
    return removePlayer2->animationComplete;
}

// Clears all four clips whichever is showing, but leaves waiting swap sounds to play.
void GameDisplay::hideRemoveAddPlayer()
{
    removePlayer1->showNothing();
    removePlayer2->showNothing();
    addPlayer1->showNothing();
    addPlayer2->showNothing();
}

// Plays a sound after a delay and keeps the timer's id until then. The id is known only once
// `schedule` returns, after the callback has been made, so both share it through a pointer that is
// filled in afterwards. `soundType` is kept as a bare pointer and must stay valid until the timer
// fires, as a string literal does.
void GameDisplay::playAfter(std::int64_t milliseconds, const char* soundType)
{
    // Real-time timers: they run on while the game is paused and outlive the state that asked.
    auto timer = std::make_shared<platform::TimerId>(0);
    *timer = timers.schedule(milliseconds, [this, timer, soundType] {
        // A timer that has fired leaves the list, so the destructor cancels only those still
        // waiting.
        std::erase(pendingSounds, *timer);
        soundManager->playSound(soundType);
    });
    pendingSounds.push_back(*timer);
}

BallImages& GameDisplay::ballImages()
{
    // The images take the screen scale in force at this first call and are kept for the display's
    // life, so the screen size must be settled before it.
    if (!ballImages_)
        ballImages_ = std::make_unique<BallImages>();
    return *ballImages_;
}

void GameDisplay::showPraco(double x, double y)
{
    // Turns path units into pixels: with a scale of 2 and an offset of 10, a path x of 100 lands
    // at 210.
    praco->setX(x * ScreenSize::scale + ScreenSize::deliveryOffset.x);
    praco->setY(y * ScreenSize::scale + ScreenSize::deliveryOffset.y);
    if (praco->parent() == this)
        removeChild(*praco);
    // Read after the old marker is taken off, because removing a child below the batsman moves him
    // down by one. In the order of `stackLayers` he is at 16; with a marker under him he is at 17,
    // and at 16 again once it is gone.
    const int batsmanIndex = getChildIndex(*batsman);
    // Inserting at the batsman's own index pushes him up one, so the marker lies directly beneath
    // him and above his shadow. If he is not a child, it goes on top.
    addChildAt(*praco, batsmanIndex < 0 ? numChildren() : batsmanIndex);
    // The marker takes itself off when its animation ends. `removePraco` also drops this listener,
    // so an early removal leaves nothing connected.
    praco->animationComplete.add(this, &GameDisplay::removePraco);
    praco->playFromStart();
}

void GameDisplay::removePraco()
{
    praco->animationComplete.remove(this, &GameDisplay::removePraco);
    // A marker without a parent is left alone, which lets `reset` call this at any time.
    if (praco->parent() != nullptr)
        praco->parent()->removeChild(*praco);
}

} // namespace zorvath
