#pragma once

#include "features/Feature.h"

namespace zorvath {

class GameDisplay;
class GameState;

// The stumps of the sixty-second bonus: none, without an announcement or a TV image.
class SixtySeconds final : public Feature {
public:
    SixtySeconds(GameState& gameState, GameDisplay& display);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::SixtySeconds; }
    void applyInstant() override;
    void remove() override;

private:
    GameState& gameState_;
    GameDisplay& display_;
};

} // namespace zorvath
