#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// The ball speed is shown neither by the machine nor on the HUD.
class HiddenSpeedIndicators final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::HiddenSpeedIndicators; }
    void applyInstant() override;
    void remove() override;
};

} // namespace zorvath
