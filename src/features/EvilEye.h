#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// The machine's evil eye: red laser light and its hum.
class EvilEye final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::EvilEye; }
    void apply() override;
    void applyInstant() override;
    void remove() override;
};

} // namespace zorvath
