#pragma once

#include "engine/fsm/State.h"

namespace engine {
class StateMachine;
}

namespace zorvath {

class DeliveryManager;
class DeliveryManagerProvider;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;

// One ball of a normal level on a pooled delivery manager; when it ends, the route to the next
// ball, the break between levels, the bonus mode or game over.
class InitDelivery final : public engine::State {
public:
    InitDelivery(engine::StateMachine& machine, GameState& gameState, DeliveryManagerProvider& provider,
        FeatureManager& featureManager, GameDisplay& display, HelpScreens& helpScreens);

    void enter() override;
    void exit() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.InitDelivery"; }

    // The manager of the ball in play, or none.
    [[nodiscard]] DeliveryManager* deliveryManager() const { return deliveryManager_; }

private:
    void showStumps();
    void superBallCardDismissed();
    void hittingCard();
    void hittingCardDismissed();
    void bowl();
    void deliveryComplete(DeliveryManager& manager);

    engine::StateMachine& machine_;
    GameState& gameState_;
    DeliveryManagerProvider& provider_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    HelpScreens& helpScreens_;

    DeliveryManager* deliveryManager_ { nullptr };
};

} // namespace zorvath
