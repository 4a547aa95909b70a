#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;
class GameState;

// Big stumps: every ball that passes the bat is out.
class BigStumps final : public Feature {
public:
    BigStumps(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::BigStumps; }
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
