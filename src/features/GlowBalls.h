#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;
class GameState;

// Glowing balls in a blacked-out stadium.
class GlowBalls final : public Feature {
public:
    GlowBalls(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GlowBalls; }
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
