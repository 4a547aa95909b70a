/*
 * Runs a delivery from the ball's approach until it reaches the bat. `enter` clears the last
 * ball's result and opens the shot input, `playShot` fixes the timing result and the stroke from
 * the first press, and `update` counts ball time until `ballAtBat` settles what happens. The press
 * only stores its outcome in `hitResult`, `shotScore` and `shotOutcome`; the contact, the sounds
 * and the next state wait for the ball to arrive.
 */
#include "states/delivery/BallApproaching.h"

#include "config/RandomSource.h"
#include "config/Strokes.h"
#include "config/Timelines.h"
#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "services/ShotControl.h"
#include "states/delivery/BallPassedBat.h"
#include "states/delivery/DeliveryShots.h"
#include "states/delivery/WaitForDeadBall.h"

#include <stdexcept>
#include <string>

namespace zorvath {

namespace {

// In the bonus mode the two paths that smash a stadium TV give way to ones that do not.
std::string_view withoutTvSmash(std::string_view path)
{
    // Both replacements are literals, so the returned view stays valid after the call.
    if (path == "SwabSix1")
        return "SwabSix0";
    if (path == "OffdriveSix2")
        return "OffdriveSix0";
    return path;
}

const BallPath& pathNamed(std::string_view name)
{
    const BallPath* path = Timelines::find(name);
    // A name without a timeline stops here with its name in the message, so callers can use the
    // reference unchecked.
    if (path == nullptr)
        throw std::logic_error("No ball path " + std::string(name));
    return *path;
}

} // namespace

BallApproaching::BallApproaching(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery,
    ShotControl& shotControl, GameDisplay& display, BallAnimator& ballAnimator, engine::TickProvider& tickProvider,
    engine::SoundManager& soundManager, RandomSource& random)
    : fsm(fsm)
    , gameState(gameState)
    , delivery(delivery)
    , shotControl(shotControl)
    , display(display)
    , ballAnimator(ballAnimator)
    , tickProvider(tickProvider)
    , soundManager(soundManager)
    , random(random)
{ }

// A batsman knocked down takes no shot: the ball counts as played at, so nothing later stops
// the shot input that was never started for it.
void BallApproaching::enter()
{
    hitResult = Strokes::RESULT_MISS;
    shotScore = 0;
    // Null means that no shot was played, which is how `ballAtBat` tells a ball left alone from a
    // missed one.
    shotOutcome = nullptr;
    if (gameState.batsmanDown) {
        delivery.shotPlayed = true;
        return;
    }
    shotControl.start();
    listeners_.add(shotControl.playShot(), this, &BallApproaching::playShot);
}

void BallApproaching::update(double seconds)
{
    delivery.ballTimePassed += seconds;
    if (delivery.ballTimePassed >= delivery.ballAtBat)
        ballAtBat();
}

// Timed with the ball time of the last scaled tick: a press between frames counts as of the
// frame before it.
void BallApproaching::playShot(int shot)
{
    // Removed on the first press, so one ball takes one shot. The stop below matches the start
    // made in `enter`.
    listeners_.remove(shotControl.playShot(), this, &BallApproaching::playShot);
    delivery.shotPlayed = true;
    delivery.batSwung = true;
    shotControl.stop();

    const int slot = Strokes::timingSlot(delivery.ballTimePassed, delivery.ballEntersHitWindow);
    delivery.shotFrame = slot;
    // Outside the window the values from `enter` stand: a miss with a score of 0.
    if (Strokes::inWindow(slot)) {
        hitResult = Strokes::resultAt(*gameState.hitResultArray, slot);
        shotScore = Strokes::scoreAt(*gameState.hitScoreArray, slot);
    }

    shotOutcome = &strokeRowFor(delivery.id).at(static_cast<std::size_t>(shot));
    const std::string animation(shotOutcome->getRandomShot(random));
    // A shot that will connect is stretched or squeezed to meet the ball; a miss plays at rate 1.
    // If the time to hit were 0.4, the speed adjust 1 and 0.2 seconds were left, the rate would be
    // 0.4 / 0.2 = 2.
    if (hitResult != Strokes::RESULT_MISS && shotOutcome->outcome != ShotOutcome::BALL_MISSES) {
        // Played at this rate the bat meets the ball at the ball-at-bat time.
        const double rate = Strokes::ANIMATION_TIME_TO_HIT * tickProvider.speedAdjust
            / (delivery.ballAtBat - delivery.ballTimePassed);
        display.showBatsmanAnimation(animation, rate, {}, false);
    } else {
        display.showBatsmanAnimation(animation, 1, {}, true);
    }
    delivery.selectedShot = animation;
}

void BallApproaching::ballAtBat()
{
    if (shotOutcome == nullptr) {
        // No press came, so the row's entry for no shot decides. It can still mean a blow to the
        // body.
        shotOutcome = &strokeRowFor(delivery.id).at(Strokes::SHOT_NONE);
        (void)shotOutcome->getRandomShot(random);
        delivery.noShot = true;
    }
    int kind = shotOutcome->outcome;
    // Judged on the stroke's own outcome, before the changes below. A stroke that would have hit
    // the bat but was mistimed becomes a miss without being marked as a wrong shot.
    if (kind == ShotOutcome::BALL_MISSES || kind == ShotOutcome::BALL_HITS_BODY || kind == ShotOutcome::BALL_HITS_HEAD)
        delivery.wrongShot = true;
    if (kind == ShotOutcome::BALL_HITS_BAT && hitResult == Strokes::RESULT_MISS)
        kind = ShotOutcome::BALL_MISSES;
    // A batsman who is down can't be struck again, so the ball passes him as a miss.
    if (gameState.batsmanDown && (kind == ShotOutcome::BALL_HITS_BODY || kind == ShotOutcome::BALL_HITS_HEAD))
        kind = ShotOutcome::BALL_MISSES;

    switch (kind) {
    case ShotOutcome::BALL_HITS_BAT:
        hitBat();
        break;
    case ShotOutcome::BALL_HITS_BODY:
    case ShotOutcome::BALL_HITS_HEAD:
        // No stroke row holds a blow to the head; were one added it would play as a body blow
        // rather than leave the ball stuck before the bat.
        hitBody();
        break;
    default:
        delivery.shotResult = Strokes::RESULT_MISS;
        fsm.changeState<BallPassedBat>();
        break;
    }
}

void BallApproaching::hitBat()
{
    // Runs while `shotScore` and `hitResult` still describe this ball; the state change comes
    // last.
    playHitSound();
    const auto paths
        = Strokes::shotResults(shotOutcome->selectedShot, hitResult == Strokes::RESULT_EDGE ? 0 : shotScore);
    // Checked before the draw, which needs at least one path to index.
    if (paths.empty())
        throw std::logic_error("No result path for " + std::string(shotOutcome->selectedShot));
    // An edge draws from the stroke's paths for a score of 0, whatever `shotScore` holds;
    // `shotScore` itself is not changed and is what goes into the delivery below.
    std::string_view path = paths[random.index(paths.size())];
    if (gameState.sixtySecs)
        path = withoutTvSmash(path);
    ballAnimator.playTimeline(pathNamed(path), gameState.ballType.value(), true);
    if (shotScore == 6)
        ballAnimator.flameOn();
    // Stores the path after any swap for the sixty-second mode, so the result names the path that
    // was really played.
    delivery.shotResult = path;
    delivery.shotScore = shotScore;
    fsm.changeState<WaitForDeadBall>();
}

void BallApproaching::hitBody()
{
    soundManager.playSound("BodyBlow");
    ballAnimator.playTimeline(Timelines::BlowBody, gameState.ballType.value(), false);
    delivery.shotResult = "BlowBody";
    fsm.changeState<WaitForDeadBall>();
}

void BallApproaching::playHitSound()
{
    const BallType& type = gameState.ballType;
    const char* sound = nullptr;
    // The first match wins, so the ball's type comes before the strength of the hit: a golf ball
    // hit for 6 plays its own sound and not the big one. A score of 4 or more also comes before
    // the edge. A score of 0 that isn't an edge plays nothing.
    if (type.isA(BallType::SUPER_BALL) && shotScore > 0)
        sound = shotScore >= 4 ? "HitSuperballBig" : "HitSuperball";
    else if (type.isA(BallType::GOLF_BALL) && shotScore > 0)
        sound = "HitGolfBall";
    else if (type.isA(BallType::BASEBALL) && shotScore > 0)
        sound = "HitBaseball";
    else if (shotScore >= 4)
        sound = "HitBig";
    else if (hitResult == Strokes::RESULT_EDGE)
        sound = "HitThickEdge";
    else if (shotScore > 0)
        sound = "Hit";
    if (sound != nullptr)
        soundManager.playSound(sound);
    // The crowd is added to the bat's sound and answers exact scores only: 6 gets the big cheer, 4
    // the smaller one, and a 5 would get none.
    if (shotScore == 6)
        soundManager.playSound("CrowdBigCheer");
    else if (shotScore == 4)
        soundManager.playSound("CrowdCheer");
}

} // namespace zorvath
