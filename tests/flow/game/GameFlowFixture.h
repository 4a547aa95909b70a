#pragma once

#include "GameParts.h"
#include "display/AdManager.h"
#include "display/GameDisplay.h"
#include "engine/fsm/StateMachine.h"
#include "platform/SimulatedAdNetwork.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "states/game/AdInterstitial.h"
#include "states/game/AdRewardedVideo.h"
#include "states/game/EndGame.h"
#include "states/game/ExtraLife.h"
#include "states/game/GameStats.h"
#include "states/game/InitDelivery.h"
#include "states/game/InitGame.h"
#include "states/game/InitLevel.h"
#include "states/game/InitSixtySecs.h"
#include "states/game/PlaySixtySecs.h"
#include "states/game/RestartGame.h"

#include "support/FlowFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath_flow_test {

// The game-flow machine over the shared flow fixture, with the game's parts built whole: the
// game display with the sixteen level features, the pause button, the advert manager over the
// simulated advert network, and the game's states on the fixture's machine. Every state change
// is logged by qualified name.
class GameFlowFixture {
public:
    struct Options {
        platform::SimulatedAdSettings adverts {};
        std::string platform { zorvath::AppConfig::platform };
        // Every level of every game is this level type; the drawn sequence when none.
        std::optional<int> levelType {};
        zorvath_test_support::FlowFixture::Options flow {};
    };

    GameFlowFixture();
    explicit GameFlowFixture(Options options);
    ~GameFlowFixture();

    zorvath_test_support::FlowFixture f;
    zorvath::GameDisplay& display;
    platform::DisplayObject& pauseButton;
    platform::SimulatedAdNetwork& network;
    zorvath::AdManager& adManager;
    engine::StateMachine& machine;
    std::vector<std::string> changes;

    [[nodiscard]] std::string_view stateName() const { return machine.currentStateName(); }
    template <typename S> [[nodiscard]] S& state() { return f.parts().state<S>(); }
    // Frames until the machine is in the named state; false when `maxSeconds` ran out.
    bool runUntilState(std::string_view name, double maxSeconds = 30);
    // Whether the object is on the display (it and every container above it reach the stage).
    [[nodiscard]] bool onStage(const platform::DisplayObject& object) const;
    // Taps a shot button: the help card that is up goes.
    void dismissCard();
    // A game in progress at level 1 of the level type, its features applied, entering `S`.
    template <typename S> void playFrom(int typeId)
    {
        startLevel(typeId);
        machine.changeState<S>();
    }
    // The text of a HUD field: "score" or "level" of the score panel, "time" of the time panel.
    [[nodiscard]] std::string hudText(std::string_view field) const;

private:
    void startLevel(int typeId);

    platform::Connection changeLog_;
};

} // namespace zorvath_flow_test
