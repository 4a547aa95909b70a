#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class BaseballSoundProvider;
class GameDisplay;
class GameState;

// Baseballs, announced with a ballpark sound.
class Baseballs final : public Feature {
public:
    Baseballs(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager,
        BaseballSoundProvider& ballparkSounds);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::Baseballs; }
    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;

private:
    GameState& gameState_;
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
    BaseballSoundProvider& ballparkSounds_;
};

} // namespace zorvath
