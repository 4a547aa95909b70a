#pragma once

#include "features/Feature.h"

namespace zorvath {

class GameState;

// Easier timing: the easy tables, or the easy no-stumps tables while the no-stumps ones are in force.
class EasyShots final : public Feature {
public:
    explicit EasyShots(GameState& gameState);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::EasyShots; }
    void applyInstant() override;
    void remove() override;

private:
    GameState& gameState_;
};

} // namespace zorvath
