#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;

// The machine's evil eye: red laser light and its hum.
class EvilEye final : public Feature {
public:
    EvilEye(GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::EvilEye; }
    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;

private:
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
};

} // namespace zorvath
