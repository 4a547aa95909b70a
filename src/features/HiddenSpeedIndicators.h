#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;

// The ball speed is shown neither by the machine nor on the HUD.
class HiddenSpeedIndicators final : public Feature {
public:
    HiddenSpeedIndicators(GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::HiddenSpeedIndicators; }
    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;

private:
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
};

} // namespace zorvath
