/*
 * Settles a finished ball and keeps the delivery open until its after-effects have been seen. On
 * entry the ball goes into GameState first, and the score, banner, reaction, sounds and first
 * delay are then chosen from the updated model. From there update counts down delayRemaining_ and
 * calls the manager's endDelivery when it runs out. After a wicket with lives left, a chain of
 * animation callbacks swaps the batsman and sets a new delay at each step, while the help card can
 * stop the countdown. Leaving the state clears up what was put on the display.
 */
#include "states/delivery/BowlComplete.h"

#include "config/AppConfig.h"
#include "config/Constant.h"
#include "config/Level.h"
#include "config/LevelData.h"
#include "config/RandomSource.h"
#include "config/Strings.h"
#include "config/Strokes.h"
#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "features/FeatureManager.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "services/BaseballSoundProvider.h"
#include "services/HelpScreens.h"
#include "states/delivery/DeliveryManager.h"
#include "states/delivery/DeliveryShots.h"

namespace zorvath {

namespace {

constexpr double MINIMUM_DELAY = 0.1;
constexpr int LAST_SHRINKING_LEVEL = 24;
constexpr double REMOVAL_DELAY = 3;
constexpr double ARRIVAL_DELAY = 3;
constexpr double SECOND_ARRIVAL_DELAY = 2;
constexpr double WAVE_DELAY = 1.5;
constexpr int LAST_EASY_LEVEL = 4;
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;

constexpr std::string_view WAVE = "Wave";

} // namespace

BowlComplete::BowlComplete(engine::StateMachine& fsm, DeliveryManager& manager, GameState& gameState,
    Delivery& delivery, GameDisplay& display, BallAnimator& ballAnimator, engine::SoundManager& soundManager,
    FeatureManager& featureManager, BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens,
    RandomSource& random)
    : fsm(fsm)
    , manager(manager)
    , gameState(gameState)
    , delivery(delivery)
    , display(display)
    , ballAnimator(ballAnimator)
    , soundManager(soundManager)
    , featureManager(featureManager)
    , baseballSoundProvider(baseballSoundProvider)
    , helpScreens(helpScreens)
    , random(random)
{ }

double BowlComplete::delayForLevel(int level)
{
    // The delay falls by 0.1 per level: level 1 gives 2.4 seconds and level 24 gives 0.1. From
    // level 25 the formula would reach zero and then go negative, so the minimum takes over at the
    // value already reached.
    if (level > LAST_SHRINKING_LEVEL)
        return MINIMUM_DELAY;
    return (25 - level) * 0.1;
}

// Everything after the processing reads the model as the ball left it: the sixth ball of a
// level is judged and timed by the next level.
void BowlComplete::enter()
{
    // The manager builds this state once and reuses it for its later balls, so flags left by the
    // previous ball have to be reset on entry.
    pauseForHelp = false;
    gameState.processDelivery(delivery);
    // Kept in a member because the SUPER_BALL type is removed further down, while the banner and
    // the reaction still need to know about it.
    isSuperSixthBall = gameState.ballType.isA(BallType::SUPER_BALL);
    delayRemaining_ = delayForLevel(gameState.level);
    if (ballAnimator.running) {
        listeners_.add(ballAnimator.smashTvRight, this, &BowlComplete::smashTvRight);
        listeners_.add(ballAnimator.smashTvLeft, this, &BowlComplete::smashTvLeft);
    }
    if (isSuperSixthBall) {
        // Only the ball that put the easy pair in takes it out again.
        if (delivery.easyArraysSwappedIn) {
            gameState.hitResultArray = &Strokes::HIT_RESULT_ARRAY;
            gameState.hitScoreArray = &Strokes::HIT_SCORE_ARRAY;
        }
        gameState.ballType.remove(BallType::SUPER_BALL);
    }
    // Must be cleared before showBanner, which sets it again when it puts up a still text.
    removeTierTextAtExit = false;
    if (!gameState.sixtySecs) {
        display.showScore(gameState.runs, gameState.level, gameState.balls);
        showBanner();
    }
    // With no earlier best (0) nothing is announced. With a best of 120, a total of 120 is not
    // enough and 121 is, and the flag then keeps later balls from announcing it again.
    if (gameState.bestScore > 0 && !gameState.highscoreShown && gameState.runs > gameState.bestScore) {
        display.showHighScore();
        gameState.highscoreShown = true;
    }
    if (delivery.isOut) {
        // With no lives left there is no new batsman to bring in, so the ball just waits out the
        // wicket delay.
        if (gameState.lives > 0)
            startPlayerSwap();
        soundManager.playSound("CrowdCheer");
        delayRemaining_ = WICKET_DELAY;
    } else if (delivery.shotScore == 0 && !delivery.batSwung && !gameState.sixtySecs) {
        soundManager.playSound("CrowdBoo");
    }
    // The order matters: showReaction may lengthen the delay for a perfect level, and
    // prepareBallparkSound picks its moment within the delay as it then stands.
    showReaction();
    showShotResult();
    prepareBallparkSound();
}

void BowlComplete::update(double seconds)
{
    // Counted ahead of the help check, so a pending sound still plays while the help card holds up
    // the delivery.
    if (baseballSound) {
        baseballSoundDelay -= seconds;
        if (baseballSoundDelay <= 0) {
            baseballSound = false;
            soundManager.playSound(baseballSoundProvider.getSound());
        }
    }
    // The delay stands still while the card is open, so the delivery cannot time out before the
    // player dismisses it.
    if (pauseForHelp)
        return;
    delayRemaining_ -= seconds;
    if (delayRemaining_ <= 0)
        manager.endDelivery();
}

// The player swap's listeners go after the scene is tidied, as the machine clears them.
void BowlComplete::exit()
{
    // The ball's path can outlast this state's setup but not the state itself, so the TV handlers
    // come off here before the display is tidied.
    listeners_.remove(ballAnimator.smashTvRight, this, &BowlComplete::smashTvRight);
    listeners_.remove(ballAnimator.smashTvLeft, this, &BowlComplete::smashTvLeft);
    if (hideSearchlightsAtExit)
        display.hideSearchlights();
    // Covers the scores 4 and 6 for which showReaction brought the cameras up.
    if (delivery.shotScore >= 4)
        display.hideCameras();
    if (removeTierTextAtExit)
        display.hideTiers();
    // A cancelled ball can leave in the middle of the swap, when the old batsman is already
    // hidden. Hiding the swap pictures and showing the batsman gives the next ball a normal scene
    // from any step.
    display.hideRemoveAddPlayer();
    display.showBatsman();
    display.showLives(gameState.lives);
}

void BowlComplete::showBanner()
{
    // The first match wins, so the order ranks the banners: a wicket beats a six, and a six on the
    // super ball beats a perfect level, which beats the baseball and plain sixes. Timing hints
    // come last. Level 1 accepts frames 2 to 8, the coached case only 3 to 7: a swing at frame 2
    // is too early on level 2, but on level 1 only if the ShowPraco feature is active and the shot
    // was not wrong.
    const bool six = delivery.shotScore == 6;
    const int level = gameState.level;
    const bool swung = delivery.batSwung;
    const int frame = delivery.shotFrame;
    const bool coached = level == 2 || featureManager.hasTempFeature(FeatureId::ShowPraco);
    if (delivery.isOut)
        putUpBanner(Strings::TIER_OUT, BannerKind::animated);
    else if (six && isSuperSixthBall && gameState.playSixtySecs)
        putUpBanner(Strings::TIER_SUPER_SIXTY_SECS, BannerKind::special);
    else if (six && isSuperSixthBall)
        putUpBanner(Strings::TIER_EXTRA_LIFE, BannerKind::animated);
    else if (six && gameState.perfectLevel)
        putUpBanner(Strings::TIER_PERFECT_LEVEL, BannerKind::animated);
    else if (six && gameState.currentLevel != nullptr
        && gameState.currentLevel->bowlsFrom(LevelData::DELIVERIES_BASEBALL))
        putUpBanner(Strings::TIER_SIX_BASEBALL, BannerKind::animated);
    else if (six)
        putUpBanner(Strings::TIER_SIX, BannerKind::animated);
    else if (swung && level == 1 && frame < 2)
        putUpBanner(Strings::TIER_TOO_EARLY, BannerKind::still);
    else if (swung && level == 1 && frame > 8)
        putUpBanner(Strings::TIER_TOO_LATE, BannerKind::still);
    else if (swung && level == 1 && delivery.wrongShot)
        putUpBanner(Strings::TIER_WRONG_SHOT, BannerKind::still);
    else if (swung && coached && frame < 3)
        putUpBanner(Strings::TIER_TOO_EARLY, BannerKind::still);
    else if (swung && coached && frame > 7)
        putUpBanner(Strings::TIER_TOO_LATE, BannerKind::still);
    else if (swung && coached && delivery.wrongShot)
        putUpBanner(Strings::TIER_WRONG_SHOT, BannerKind::still);
}

// An animated banner falls back to the still one when animated tiers are disabled. Only the still
// form sets removeTierTextAtExit, so only it makes exit call hideTiers.
void BowlComplete::putUpBanner(std::string_view text, BannerKind kind)
{
    if (kind == BannerKind::special) {
        display.showTiersText(text, BLACK, WHITE);
        return;
    }
    if (kind == BannerKind::animated && !AppConfig::disableAnimatedTiers) {
        display.showTiersForSpeed(text, delivery.pace, 2.0);
        return;
    }
    display.showTiersStaticForSpeed(text, delivery.pace);
    removeTierTextAtExit = true;
}

// The bowling machine's face and the crowd effects, by the runs of the ball.
void BowlComplete::showReaction()
{
    hideSearchlightsAtExit = false;
    const int score = delivery.shotScore;
    // The super ball is tested before the perfect level, so a six that is both keeps its level
    // delay and does not get the 3 seconds. Scores other than 0 and 6 leave the face as it was.
    if (score == 0) {
        display.setVaridovuzeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    } else if (score == 6 && isSuperSixthBall) {
        display.setVaridovuzeExpression(Constant::BOWLO_FRAME_SINISTER);
        display.showBatsmanAnimation(WAVE, 1, {}, false);
        if (gameState.playSixtySecs)
            display.showSearchlights();
        hideSearchlightsAtExit = true;
    } else if (score == 6 && gameState.perfectLevel) {
        display.setVaridovuzeExpression(Constant::BOWLO_FRAME_SINISTER);
        display.showBatsmanAnimation(WAVE, 1, {}, false);
        display.showSearchlights();
        hideSearchlightsAtExit = true;
        delayRemaining_ = PERFECT_LEVEL_DELAY;
    } else if (score == 6) {
        display.setVaridovuzeExpression(Constant::BOWLO_FRAME_SURPRISED);
    }
    if (score == 6 || score == 4)
        display.showCameras();
}

void BowlComplete::showShotResult()
{
    // A wicket overrides the runs. Code 0 means neither runs nor a wicket, and then nothing is
    // shown.
    const int code = delivery.isOut ? Strokes::RESULT_OUT_CODE : delivery.shotScore;
    if (code == 0)
        return;
    const bool golden = gameState.ballType.isA(BallType::GOLDEN_BALL);
    if (gameState.sixtySecs)
        display.displayShotResultStatic(code, golden);
    else
        display.displayShotResult(code, golden);
}

// After one of the first four balls of a baseball level, at a random moment within the delay.
void BowlComplete::prepareBallparkSound()
{
    baseballSound = gameState.ballType.isA(BallType::BASEBALL) && gameState.balls >= 1 && gameState.balls <= 4;
    // A draw of 0.5 with 2.2 seconds of delay, as on level 3, plays the sound after 1.1 seconds.
    if (baseballSound)
        baseballSoundDelay = random.random() * delayRemaining_;
}

// Each step's delay replaces the one before, so a step whose animation never reports its end
// still ends the delivery.
void BowlComplete::startPlayerSwap()
{
    // The steps run from here through the two removals, the optional help card and the two
    // arrivals to the wave. Their delays of 2.5, 3, 3, 2 and 1.5 seconds limit the whole swap to
    // about 12 seconds, not counting time spent on the card.
    listeners_.add(display.removePlayer1Complete(), this, &BowlComplete::removePlayer1Complete);
    display.showRemovePlayer1();
    delayRemaining_ = WICKET_DELAY;
}

void BowlComplete::removePlayer1Complete()
{
    // Each step takes its own listener off before starting the next, so a later signal from the
    // same animation cannot run the step twice.
    listeners_.remove(display.removePlayer1Complete(), this, &BowlComplete::removePlayer1Complete);
    display.hideRemovePlayer1();
    display.hideBatsman();
    // The broken wicket is rebuilt in the size now in play, while the batsman is out of sight.
    if (gameState.bigStumps)
        display.bigStumps();
    else
        display.restoreStumps();
    listeners_.add(display.removePlayer2Complete(), this, &BowlComplete::removePlayer2Complete);
    display.showRemovePlayer2();
    delayRemaining_ = REMOVAL_DELAY;
}

void BowlComplete::removePlayer2Complete()
{
    listeners_.remove(display.removePlayer2Complete(), this, &BowlComplete::removePlayer2Complete);
    display.hideRemovePlayer2();
    display.showLives(gameState.lives);
    // A true result means the swap must wait: the new player comes in only from
    // lifeLostHelpComplete. Otherwise the swap goes on at once.
    if (helpScreens.showLifeLostHelp()) {
        pauseForHelp = true;
        listeners_.add(helpScreens.complete, this, &BowlComplete::lifeLostHelpComplete);
        return;
    }
    bringNewPlayer();
}

void BowlComplete::lifeLostHelpComplete()
{
    listeners_.remove(helpScreens.complete, this, &BowlComplete::lifeLostHelpComplete);
    // Lets update count again. bringNewPlayer then sets a full arrival delay, so whatever was left
    // when the card opened is dropped.
    pauseForHelp = false;
    bringNewPlayer();
}

void BowlComplete::bringNewPlayer()
{
    listeners_.add(display.addPlayer1Complete(), this, &BowlComplete::addPlayer1Complete);
    display.showAddPlayer1();
    delayRemaining_ = ARRIVAL_DELAY;
}

void BowlComplete::addPlayer1Complete()
{
    listeners_.remove(display.addPlayer1Complete(), this, &BowlComplete::addPlayer1Complete);
    display.hideAddPlayer1();
    // Brings back the batsman hidden in removePlayer1Complete, in his static pose, before the
    // second arrival animation starts.
    display.showBatsmanStatic();
    display.showBatsman();
    listeners_.add(display.addPlayer2Complete(), this, &BowlComplete::addPlayer2Complete);
    display.showAddPlayer2();
    delayRemaining_ = SECOND_ARRIVAL_DELAY;
}

void BowlComplete::addPlayer2Complete()
{
    listeners_.remove(display.addPlayer2Complete(), this, &BowlComplete::addPlayer2Complete);
    display.hideAddPlayer2();
    display.showBatsmanAnimation(WAVE, 1, {}, false);
    // The last step of the swap: no listener follows, so update ends the delivery once the wave
    // has had its 1.5 seconds.
    delayRemaining_ = WAVE_DELAY;
}

// The two signals pass no side, so each has its own handler, which supplies it as the last
// argument: true for right, false for left.
void BowlComplete::smashTvRight()
{
    smashStadiumTv(gameState, display, true);
}

void BowlComplete::smashTvLeft()
{
    smashStadiumTv(gameState, display, false);
}

} // namespace zorvath
