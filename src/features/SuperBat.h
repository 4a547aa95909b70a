#pragma once

#include "features/Feature.h"

namespace zorvath {

class GameState;

// The super bat: its tables, or its easy tables while the easy ones are in force.
class SuperBat final : public Feature {
public:
    explicit SuperBat(GameState& gameState);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::SuperBat; }
    void applyInstant() override;
    void remove() override;

private:
    GameState& gameState_;
};

} // namespace zorvath
