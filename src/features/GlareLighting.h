/*
 * Declares a lighting feature that overrides the announced form as well as the instant one, since
 * each changes the light by a different display call.
 */
#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// Glare lighting in the stadium.
class GlareLighting final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::GlareLighting; }
    void apply() override;
    void applyInstant() override;
    void remove() override;
};

} // namespace zorvath
