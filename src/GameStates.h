#pragma once

#include "config/AppConfig.h"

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
class Lifecycle;
} // namespace platform

namespace zorvath {

class AdInterstitial;
class AdManager;
class AdRewardedVideo;
class Analytics;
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
class PlaySixtySecs;
class PreGame;
class RandomSource;
class RestartGame;
class ResumeGame;
class ShotControl;
class StartGame;
class StoreManager;
class Welcome;
struct ScreenServices;

// The long-lived parts of a game that its states are built from.
struct GameParts {
    engine::StateMachine& machine;
    engine::TickProvider& ticks;
    GameState& model;
    StoreManager& stores;
    ShotControl& shotControl;
    GameDisplay& display;
    platform::DisplayObject& pauseButton;
    engine::SoundManager& sounds;
    FeatureManager& features;
    HelpScreens& helpScreens;
    DeliveryManagerProvider& deliveries;
    AdManager& adManager;
    // The application's root, above the game's container.
    platform::DisplayObjectContainer& root;
    RandomSource& random;
    platform::Lifecycle& lifecycle;
    Analytics& analytics;
    const ScreenServices& screens;
    // The build's platform text.
    std::string_view platform { AppConfig::platform };
};

// The game's states after the splash, each built once on the game's parts and registered with
// its machine.
class GameStates {
public:
    explicit GameStates(const GameParts& parts);
    ~GameStates();
    GameStates(const GameStates&) = delete;
    GameStates& operator=(const GameStates&) = delete;

    template <typename S> [[nodiscard]] S& get() const { return *std::get<std::shared_ptr<S>>(states_); }

private:
    std::tuple<std::shared_ptr<PreGame>, std::shared_ptr<Welcome>, std::shared_ptr<StartGame>,
        std::shared_ptr<InitGame>, std::shared_ptr<RestartGame>, std::shared_ptr<InitLevel>,
        std::shared_ptr<InitDelivery>, std::shared_ptr<InitSixtySecs>, std::shared_ptr<PlaySixtySecs>,
        std::shared_ptr<AdInterstitial>, std::shared_ptr<EndGame>, std::shared_ptr<AdRewardedVideo>,
        std::shared_ptr<ExtraLife>, std::shared_ptr<GameStats>, std::shared_ptr<ResumeGame>>
        states_;
};

} // namespace zorvath
