#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// Glowing balls in a blacked-out stadium.
class GlowBalls final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GlowBalls; }
    void apply() override;
    void applyInstant() override;
    void remove() override;
};

} // namespace zorvath
