#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;
class GameState;

// Plays without stumps: no ball is out.
class NoStumps final : public Feature {
public:
    NoStumps(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::NoStumps; }
    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;

private:
    GameState& gameState_;
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
};

} // namespace zorvath
