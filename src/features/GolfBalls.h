#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// Golf balls: a smaller ball and tighter timing.
class GolfBalls final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GolfBalls; }
    void applyInstant() override;
    void remove() override;
};

} // namespace zorvath
