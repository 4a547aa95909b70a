#pragma once

#include "engine/fsm/StateMachine.h"
#include "platform/Signal.h"

namespace engine {
class SoundManager;
class TickProvider;
} // namespace engine

namespace zorvath {

class BallAnimator;
class BaseballSoundProvider;
class Delivery;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class RandomSource;
class ShotControl;

// Runs one ball at a time through its own machine of delivery states on the scaled tick. The
// record and the ball animator are the manager's own and reused for every ball it runs; the rest
// is shared with the game and with the other managers in flight.
class DeliveryManager : public platform::Subscriber {
public:
    DeliveryManager(Delivery& delivery, GameState& gameState, engine::TickProvider& tickProvider,
        ShotControl& shotControl, GameDisplay& display, BallAnimator& ballAnimator, engine::SoundManager& soundManager,
        FeatureManager& featureManager, BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens,
        RandomSource& random);
    DeliveryManager(const DeliveryManager&) = delete;
    DeliveryManager& operator=(const DeliveryManager&) = delete;
    ~DeliveryManager();

    // Starts a ball: the short wind-up for the bonus mode's later balls, the full one otherwise.
    void startNewDelivery(bool isShort = false);
    // Ends the ball and sends `complete`; nothing when no ball is in play.
    void endDelivery();
    // Ends the ball without `complete`; nothing when no ball is in play.
    void cancelDelivery();
    // Whether a ball is in play (the machine is in a state other than NullState).
    [[nodiscard]] bool inPlay() const;

    engine::StateMachine fsm;
    // Sent with the manager itself when its ball has ended normally.
    platform::Signal<DeliveryManager&> complete;
    Delivery& delivery;
    GameState& gameState;
    engine::TickProvider& tickProvider;
    ShotControl& shotControl;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    engine::SoundManager& soundManager;
    FeatureManager& featureManager;
    BaseballSoundProvider& baseballSoundProvider;
    HelpScreens& helpScreens;
    RandomSource& random;
};

} // namespace zorvath
