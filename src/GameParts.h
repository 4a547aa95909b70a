#pragma once

#include "GameServices.h"
#include "config/AppConfig.h"
#include "display/ScreenServices.h"
#include "platform/Signal.h"

#include <memory>
#include <string_view>
#include <tuple>

namespace engine {
class SoundManager;
class StateMachine;
class TickProvider;
} // namespace engine

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace zorvath {

class AdInterstitial;
class AdManager;
class AdRewardedVideo;
class Analytics;
class BaseballSoundProvider;
class DeliveryManagerProvider;
class EndGame;
class ExtraLife;
class FeatureManager;
class GameDisplay;
class GameState;
class GameStats;
class HelpScreens;
class InitDelivery;
class InitGame;
class InitLevel;
class InitSixtySecs;
class Pause;
class PlaySixtySecs;
class PreGame;
class RestartGame;
class ResumeGame;
class ShotControl;
class StartGame;
class StoreManager;
class Welcome;

// The game's long-lived parts and its states after the splash, built from the services of the
// system it runs on: the one wiring of the game, for the game and for its tests. They are built
// in two steps. At once, the parts that need no display: the advert manager, the model, the shot
// input, the sound manager, the ballpark sounds, the feature manager and the help cards. Then
// `buildDisplay` starts the game display, which builds itself over its frames; once it is built
// it goes at the bottom of the game's container, followed by the pause button (hidden), the
// level features, the delivery pool, the pause menu and the fifteen states, registered with the
// machine, and `built` is sent.
class GameParts : public platform::Subscriber {
public:
    // What the parts share with the game's controller; none of it is owned.
    struct Shared {
        // The application's root, where the pause button and the menus go.
        platform::DisplayObjectContainer& root;
        // The game's container: it goes at the bottom of the root and holds the display and the cards.
        platform::DisplayObjectContainer& container;
        engine::TickProvider& ticks;
        engine::StateMachine& machine;
        StoreManager& stores;
        Analytics& analytics;
        // The touch shot buttons on a mobile device, the keyboard elsewhere.
        bool isMobile { true };
        // The build's platform text.
        std::string_view platform { AppConfig::platform };
    };

    GameParts(const GameServices& services, const Shared& shared);
    GameParts(const GameParts&) = delete;
    GameParts& operator=(const GameParts&) = delete;
    ~GameParts();

    // Starts building the display and, once it is built, the rest; `built` follows some frames later.
    void buildDisplay();
    platform::Signal<> built;
    [[nodiscard]] bool isBuilt() const { return states_ != nullptr; }

    [[nodiscard]] AdManager& adManager() const { return *adManager_; }
    [[nodiscard]] GameState& model() const { return *model_; }
    [[nodiscard]] ShotControl& shotControl() const { return *shotControl_; }
    [[nodiscard]] engine::SoundManager& sounds() const { return *sounds_; }
    [[nodiscard]] BaseballSoundProvider& baseballSounds() const { return *baseballSounds_; }
    [[nodiscard]] FeatureManager& features() const { return *features_; }
    [[nodiscard]] HelpScreens& helpScreens() const { return *helpScreens_; }

    // None before `buildDisplay`; the display is there while it builds itself, the rest once built.
    [[nodiscard]] GameDisplay* display() const { return display_.get(); }
    [[nodiscard]] platform::DisplayObject* pauseButton() const { return pauseButton_.get(); }
    [[nodiscard]] DeliveryManagerProvider* deliveries() const { return deliveries_.get(); }
    [[nodiscard]] Pause* pause() const { return pause_.get(); }

    // A state after the splash, once built.
    template <typename S> [[nodiscard]] S& state() const { return *std::get<std::shared_ptr<S>>(*states_); }

private:
    using States = std::tuple<std::shared_ptr<PreGame>, std::shared_ptr<Welcome>, std::shared_ptr<StartGame>,
        std::shared_ptr<InitGame>, std::shared_ptr<RestartGame>, std::shared_ptr<InitLevel>,
        std::shared_ptr<InitDelivery>, std::shared_ptr<InitSixtySecs>, std::shared_ptr<PlaySixtySecs>,
        std::shared_ptr<AdInterstitial>, std::shared_ptr<EndGame>, std::shared_ptr<AdRewardedVideo>,
        std::shared_ptr<ExtraLife>, std::shared_ptr<GameStats>, std::shared_ptr<ResumeGame>>;

    void displayBuilt();
    void createPauseButton();
    void createStates();

    GameServices services_;
    Shared shared_;
    ScreenServices screens_;
    // Made in two steps but held in this order, so that each part goes before the parts it uses.
    std::unique_ptr<AdManager> adManager_;
    std::unique_ptr<GameState> model_;
    std::unique_ptr<ShotControl> shotControl_;
    std::unique_ptr<engine::SoundManager> sounds_;
    std::unique_ptr<GameDisplay> display_;
    std::unique_ptr<platform::DisplayObject> pauseButton_;
    std::unique_ptr<BaseballSoundProvider> baseballSounds_;
    std::unique_ptr<FeatureManager> features_;
    std::unique_ptr<HelpScreens> helpScreens_;
    std::unique_ptr<DeliveryManagerProvider> deliveries_;
    std::unique_ptr<Pause> pause_;
    std::unique_ptr<States> states_;
};

} // namespace zorvath
