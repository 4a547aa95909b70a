#pragma once

#include "platform/Event.h"
#include "platform/Signal.h"

#include <memory>

namespace engine {
class SoundManager;
class StateMachine;
class TickProvider;
} // namespace engine

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Stage;
} // namespace platform

namespace zorvath {

class Analytics;
class DeliveryManagerProvider;
class GameDisplay;
class GameState;
class HelpScreens;
class SettingsStore;
class StatsStore;
class ShotControl;

// The pause menu: an overlay, not a state, that freezes the game under it (the fixed and the
// scaled ticks stop, the absolute tick goes on) and offers resume, restart, quit and the sound
// switch. The game's current state stays current underneath.
class Pause : public platform::Subscriber {
public:
    Pause(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl,
        engine::TickProvider& tickProvider, DeliveryManagerProvider& deliveries, SettingsStore& settings,
        const StatsStore& stats, platform::DisplayObjectContainer& root, engine::SoundManager& soundManager,
        platform::DisplayObject& pauseButton, HelpScreens& helpScreens, GameDisplay& display, Analytics& analytics);
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    ~Pause();

    // Opens the overlay and freezes the game.
    void enter();
    // Closes the overlay and lets the game run on.
    void exit();

    [[nodiscard]] bool isOpen() const { return menu_ != nullptr; }
    // The menu while open, for tests and the scripted player.
    [[nodiscard]] platform::DisplayObject* menu() const { return menu_.get(); }
    [[nodiscard]] bool soundOn() const { return soundOn_; }

private:
    void onResume(platform::Event& event);
    void onRestart(platform::Event& event);
    void onQuit(platform::Event& event);
    void onSound(platform::Event& event);
    void onMenuClick(platform::Event& event);
    void onKeyDown(platform::Event& event);
    void soundOnClosing();
    // The front screen's picture, rendered ahead for a quit, is not needed when the game goes on.
    void renderScreenAhead();
    void dropScreenAhead();
    void showSoundButton();
    void close(bool restartInput);
    [[nodiscard]] platform::DisplayObject* button(const char* name) const;

    engine::StateMachine& machine_;
    GameState& gameState_;
    ShotControl& shotControl_;
    engine::TickProvider& tickProvider_;
    DeliveryManagerProvider& deliveries_;
    SettingsStore& settings_;
    const StatsStore& stats_;
    platform::DisplayObjectContainer& root_;
    engine::SoundManager& soundManager_;
    platform::DisplayObject& pauseButton_;
    HelpScreens& helpScreens_;
    GameDisplay& display_;
    Analytics& analytics_;
    std::unique_ptr<platform::DisplayObject> menu_;
    platform::Stage* keySource_ { nullptr };
    int controlEnabled_ { 0 };
    bool soundOn_ { false };
};

} // namespace zorvath
