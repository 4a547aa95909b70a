#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// Invisible balls: only the shadow shows.
class InvisiBalls final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::InvisiBalls; }
    void applyInstant() override;
    void remove() override;
};

} // namespace zorvath
