#pragma once

#include "GameServices.h"
#include "data/Analytics.h"
#include "display/ScreenServices.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/Signal.h"

#include <memory>

namespace engine {
class SoundManager;
}

namespace zorvath {

class AdManager;
class BaseballSoundProvider;
class DeliveryManagerProvider;
class FeatureManager;
class GameDisplay;
class GameState;
class GameStates;
class HelpScreens;
class Pause;
class ShotControl;
class StoreManager;

// The controller and composition root: builds every long-lived object once, registers the game
// states, chooses the first real state after the splash and opens the pause menu when play must
// stop. Construction starts the ticks and the splash at once; `init` builds the rest over the
// frames the display takes to build itself.
class Game : public platform::Subscriber {
public:
    Game(platform::DisplayObjectContainer& root, GameServices services, Analytics& analytics);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Builds the game on the stores; `initialisationComplete` follows some frames later.
    void init(StoreManager& stores, bool isMobile);
    // From now on the end of the splash leads into the game.
    void startApp();
    void appDeactivated();
    void appReactivated() { }

    [[nodiscard]] engine::State* currentState() const { return machine_.currentState(); }
    [[nodiscard]] std::string_view currentStateName() const { return machine_.currentStateName(); }

    // The long-lived parts, for the tests and the scripted player; none before they are built.
    [[nodiscard]] engine::StateMachine& machine() { return machine_; }
    [[nodiscard]] engine::TickProvider& tickProvider() { return ticks_; }
    [[nodiscard]] platform::DisplayObjectContainer& container() { return container_; }
    [[nodiscard]] GameState* model() const { return model_.get(); }
    [[nodiscard]] engine::SoundManager* soundManager() const { return sounds_.get(); }
    [[nodiscard]] GameDisplay* display() const { return display_.get(); }
    [[nodiscard]] ShotControl* shotControl() const { return shotControl_.get(); }
    [[nodiscard]] HelpScreens* helpScreens() const { return helpScreens_.get(); }
    [[nodiscard]] DeliveryManagerProvider* deliveries() const { return deliveries_.get(); }
    [[nodiscard]] FeatureManager* featureManager() const { return featureManager_.get(); }
    [[nodiscard]] Pause* pause() const { return pause_.get(); }
    [[nodiscard]] platform::DisplayObject* pauseButton() const { return pauseButton_.get(); }

    platform::Signal<> initialisationComplete;

private:
    void drawStadium();
    void drawDone();
    void createPauseButton();
    void initFeatures();
    void primeStateMachine();
    void splashComplete();
    void pauseButtonClicked(platform::Event& event);

    platform::DisplayObjectContainer& root_;
    GameServices services_;
    Analytics& analytics_;
    platform::DisplayObjectContainer container_;
    engine::TickProvider ticks_;
    engine::StateMachine machine_;
    StoreManager* stores_ { nullptr };
    std::unique_ptr<AdManager> adManager_;
    std::unique_ptr<GameState> model_;
    std::unique_ptr<ShotControl> shotControl_;
    std::unique_ptr<engine::SoundManager> sounds_;
    std::unique_ptr<GameDisplay> display_;
    std::unique_ptr<platform::DisplayObject> pauseButton_;
    std::unique_ptr<BaseballSoundProvider> baseballSounds_;
    std::unique_ptr<FeatureManager> featureManager_;
    std::unique_ptr<HelpScreens> helpScreens_;
    std::unique_ptr<DeliveryManagerProvider> deliveries_;
    std::unique_ptr<Pause> pause_;
    std::unique_ptr<GameStates> states_;
};

} // namespace zorvath
