#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;
class GameState;

// Golden balls: runs count six times.
class GoldenBalls final : public Feature {
public:
    GoldenBalls(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GoldenBalls; }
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
