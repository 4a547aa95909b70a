#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;
class GameState;

// Golf balls: a smaller ball and tighter timing.
class GolfBalls final : public Feature {
public:
    GolfBalls(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GolfBalls; }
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
