#pragma once

#include "engine/fsm/State.h"

#include <string_view>

namespace engine {
class SoundManager;
class StateMachine;
} // namespace engine

namespace zorvath {

class BallAnimator;
class BaseballSoundProvider;
class Delivery;
class DeliveryManager;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class RandomSource;

// The after-ball step: puts the ball into the game model, shows what follows from it (score,
// banner, the machine's face, the crowd, the TVs, a new best), plays the player swap after a
// lost wicket, waits a delay that shrinks as the levels rise, and ends the delivery.
class BowlComplete final : public engine::State {
public:
    BowlComplete(engine::StateMachine& fsm, DeliveryManager& manager, GameState& gameState, Delivery& delivery,
        GameDisplay& display, BallAnimator& ballAnimator, engine::SoundManager& soundManager,
        FeatureManager& featureManager, BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens,
        RandomSource& random);

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.delivery.BowlComplete"; }

    // The delay after the ball, by the level the ball led to.
    [[nodiscard]] static double delayForLevel(int level);

    static constexpr double WICKET_DELAY = 2.5;
    static constexpr double PERFECT_LEVEL_DELAY = 3;

    // Waiting for the player to dismiss the life-lost card; for tests and traces.
    [[nodiscard]] bool pausedForHelp() const { return pauseForHelp; }

private:
    enum class BannerKind { animated, still, special };

    void showBanner();
    void putUpBanner(std::string_view text, BannerKind kind);
    void showReaction();
    void showShotResult();
    void prepareBallparkSound();

    void startPlayerSwap();
    void removePlayer1Complete();
    void removePlayer2Complete();
    void lifeLostHelpComplete();
    void bringNewPlayer();
    void addPlayer1Complete();
    void addPlayer2Complete();
    void smashTvRight();
    void smashTvLeft();

    engine::StateMachine& fsm;
    DeliveryManager& manager;
    GameState& gameState;
    Delivery& delivery;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    engine::SoundManager& soundManager;
    FeatureManager& featureManager;
    BaseballSoundProvider& baseballSoundProvider;
    HelpScreens& helpScreens;
    RandomSource& random;

    double delayRemaining_ { 0 };
    bool removeTierTextAtExit { false };
    bool isSuperSixthBall { false };
    bool hideSearchlightsAtExit { false };
    bool baseballSound { false };
    double baseballSoundDelay { 0 };
    bool pauseForHelp { false };
};

} // namespace zorvath
