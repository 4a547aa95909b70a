#pragma once

#include "features/Feature.h"

namespace zorvath {

class GameDisplay;
class GameState;

// The sixth ball of each level is a super ball.
class SuperSixthBall final : public Feature {
public:
    SuperSixthBall(GameState& gameState, GameDisplay& display);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::SuperSixthBall; }
    void applyInstant() override;
    void remove() override;

private:
    GameState& gameState_;
    GameDisplay& display_;
};

} // namespace zorvath
