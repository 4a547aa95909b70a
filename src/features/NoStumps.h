#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// Plays without stumps: no ball is out.
class NoStumps final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::NoStumps; }
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
};

} // namespace zorvath
