#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// Golden balls: runs count six times.
class GoldenBalls final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GoldenBalls; }
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
};

} // namespace zorvath
