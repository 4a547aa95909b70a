#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;

// Glare lighting in the stadium.
class GlareLighting final : public Feature {
public:
    GlareLighting(GameDisplay& display, engine::SoundManager& soundManager);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GlareLighting; }
    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;

private:
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
};

} // namespace zorvath
